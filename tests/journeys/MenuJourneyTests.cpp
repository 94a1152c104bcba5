/*
 * Drives the menu the way a player does, by tapping named buttons and stepping frames, and checks
 * which pages show and what can still be tapped. The first test is one long walk whose order
 * matters: the loader and intro come first, each visit has to end on the main menu for the next to
 * begin, and Exit comes last because it quits the application. The second resizes one running game
 * through several windows and measures the buttons after each change.
 */
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/game/Game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using support::Game;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(MenuJourney, FromTheLoaderThroughEveryMenuPageAndBack) {
    Game game({}, Game::Start::AtLoader);
    game.Step();
    game.Wait(1);
    // Half the bar after one second points to a load of about two. Waiting 0.9 more reaches 1.9
    // seconds, just before the end, so the loader must still show.
    EXPECT_NEAR(game.Find("Loader/Bar").GetRect().anchorMax.x, 0.5f, 0.01f);
    EXPECT_NEAR(game.Find("Loader/Shade").Get<Image>()->color.a, 0.65f, 0.01f);
    game.SaveFrame("loader");
    game.Wait(0.9f);
    EXPECT_TRUE(game.IsShown("Loader"));

    game.WaitUntilShown("Intro/SecondLogo");
    EXPECT_FALSE(game.CanTap(game.Find("Play")));
    game.WaitUntil([&] { return !game.IsShown("Intro"); }, 0.8f);
    EXPECT_THAT(game.ShownPages(), ElementsAre(ScreenType::MainMenu));
    game.SaveFrame("menu");

    game.Tap("Menu/Settings");
    game.WaitForScreen(ScreenType::Settings);
    game.SaveFrame("settings");
    game.Tap("SettingsPage/Back");
    game.WaitForScreen(ScreenType::MainMenu);

    game.Tap("Menu/Help");
    game.WaitForScreen(ScreenType::HowToPlay);
    EXPECT_THAT(game.TextOf("Instructions"), HasSubstr("scissors"));
    game.SaveFrame("help");
    game.Tap("Topics/Stickers");
    EXPECT_THAT(game.TextOf("Instructions"), HasSubstr("bin"));
    // The topic that is open can't be chosen again, while another one can.
    EXPECT_FALSE(game.CanTap(game.Find("Topics/Stickers")));
    EXPECT_TRUE(game.CanTap(game.Find("Topics/Cut")));

    game.PressKey(Key::Escape);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::HowToPlay) << "the key acts one frame after its release";
    game.Step();
    EXPECT_EQ(game.CurrentScreen(), ScreenType::MainMenu);
    game.WaitForScreen(ScreenType::MainMenu);

    // The screens that the menu leads to, each left by its back button and once more by the back key.
    struct Visit {
        const char* button;
        ScreenType screen;
        const char* back;
    };
    // The second round repeats the visits with the back key and saves no frames, since they would
    // show the same screens.
    for (const bool byKey : {false, true}) {
        for (const Visit& visit : {Visit{"Menu/Play", ScreenType::ChooseCharacter, "SelectionPage/Back"},
                                   Visit{"Menu/Community", ScreenType::Login, "LoginPage/Back"},
                                   Visit{"Menu/Profile", ScreenType::MyProfile, "MyProfilePage/Back"}}) {
            game.Tap(visit.button);
            game.WaitForScreen(visit.screen);
            if (!byKey)
                game.SaveFrame(fmt::format("menu-to-{}", static_cast<int>(visit.screen)));
            if (byKey) {
                game.PressKey(Key::Escape);
                game.Step();
            } else {
                game.Tap(visit.back);
            }
            game.WaitForScreen(ScreenType::MainMenu);
            // Showing the menu isn't enough: a cover left behind by the page would still block its
            // buttons.
            EXPECT_TRUE(game.CanTap(game.Find("Menu/Play"))) << visit.button;
        }
        // And the panels that open over the menu itself.
        for (const auto& [button, panel] :
             {std::pair{"Menu/Gallery", "GalleryPanel"}, std::pair{"Menu/Missions", "MissionBoard"}}) {
            game.Tap(button);
            game.WaitUntilShown(panel);
            game.Step();
            // Whether the panel covers the menu is tested on a button beneath it, which must be
            // out of reach now and back in reach once the panel closes.
            EXPECT_FALSE(game.CanTap(game.Find("Menu/Settings"))) << panel << " covers the menu";
            if (!byKey)
                game.SaveFrame(fmt::format("menu-{}", panel));
            if (byKey)
                game.PressKey(Key::Escape);
            else
                game.Tap(fmt::format("{}/Back", panel));
            game.Step();
            EXPECT_FALSE(game.IsShown(panel));
            EXPECT_THAT(game.ShownPages(), ElementsAre(ScreenType::MainMenu));
            EXPECT_TRUE(game.CanTap(game.Find("Menu/Settings"))) << panel;
        }
    }
    // The salon's news, once it has arrived, is left by its own button.
    game.Tap("Menu/Notice");
    game.WaitUntilShown("NoticePopUp/Okay");
    EXPECT_FALSE(game.CanTap(game.Find("Menu/Settings")));
    game.SaveFrame("menu-notice");
    game.Tap("NoticePopUp/Okay");
    game.Step();
    EXPECT_FALSE(game.IsShown("NoticePopUp"));
    EXPECT_TRUE(game.CanTap(game.Find("Menu/Settings")));

    game.Tap("Exit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(MenuJourney, EveryMenuButtonStaysReachableAndLargeEnoughThroughResizes) {
    Game game;
    for (const Vec2i& window : {Vec2i{1080, 2400}, Vec2i{1200, 1600}, Vec2i{1920, 1080}, Vec2i{540, 960}}) {
        game.Resize(window);
        // The game keeps to a width of at most three quarters of the height. Of these windows only
        // 1920 by 1080 is narrowed, to 810; at 1200 by 1600 the two limits meet.
        EXPECT_EQ(Screen::Width(), std::min(window.x, window.y * 3 / 4));
        for (const char* name :
             {"Play", "Gallery", "Community", "Missions", "Help", "Settings", "Profile", "Exit"}) {
            const SceneObject& button = game.Find(std::string{"Menu/"} + name);
            EXPECT_TRUE(game.CanTap(button)) << name << " at " << window.x;
            const Rect area = ScreenRect(button.GetRect());
            // The shorter side counts, so a wide but flat button fails too.
            EXPECT_GE(std::min(area.width, area.height), 44) << name;
            EXPECT_LE(area.Max().x, Screen::Width()) << name;
            EXPECT_GE(area.x, 0) << name;
        }
    }
}
