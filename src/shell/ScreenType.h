#pragma once

#include <cstdint>

/// 4 and 13 stay unused.
enum class ScreenType : std::int32_t {
    MainMenu = 0,
    ChooseCharacter = 1,
    CutHair = 2,
    Competition = 3,
    Settings = 5,
    HowToPlay = 6,
    Login = 7,
    Register = 8,
    ForgotPassword = 9,
    MyProfile = 10,
    RateUs = 11,
    LoadingCharacterForCut = 12,
    DailyMission = 14
};

/// `Null` means that no backdrop has been loaded yet.
enum class BackgroundType : std::int32_t { Bricks, BricksDark, Entrance, Salon, Null };
