/*
 * Checks how the shell moves between its pages and how its small parts behave over time. The
 * navigation, music, toast and dialog tests run a whole game and drive it with taps, keys and
 * direct calls. The backdrop, switch, scaler, spinner and memory cleaner tests build just the
 * component they need on a bare harness. In both, time advances where a test steps, waits or
 * resizes, so a check placed straight after a call sees what that call did by itself. Callbacks
 * write into locals of the test, and objects that own such callbacks are destroyed before those
 * locals where they would outlive them.
 */
#include "accounts/screens/Login.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MemoryCleaner/EmergencyGarbageCollector.h"
#include "pictures/stickers/SelectSticker.h"
#include "platform/log/MemoryLog.h"
#include "scenes/Widgets.h"
#include "shell/GameController.h"
#include "shell/IScreen.h"
#include "shell/Loading.h"
#include "shell/Music.h"
#include "shell/NavigationButtons.h"
#include "shell/Scalers.h"
#include "shell/ScreenBackground.h"
#include "shell/ScreenItem.h"
#include "shell/Screens.h"
#include "shell/Screens/Dialog/DialogBox.h"
#include "shell/Toast.h"
#include "shell/ToggleButton.h"
#include "support/TempFolder.h"
#include "support/game/Barber.h"
#include "support/game/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using support::Game;
using testing::ElementsAre;

namespace {

/// A screen controller that notes what it is told.
struct ScreenSpy : Component, IScreen {
    // Each call adds one entry in order, so the length of the list also tells how often the
    // controller was told.
    void toggled(bool on) override { told.push_back(on); }
    std::vector<bool> told;
};

} // namespace

TEST(Navigation, AtStartEveryControllerButTheMenusIsToldItIsHiddenAndNoneThatItIsShown) {
    Game game({}, Game::Start::AtLoader);
    SceneObject& watcher = Scenes::CreateRoot("Watcher");
    // The callback is subscribed in the watcher's name, so the watcher has to survive the change
    // from the loader's scene to "Scene".
    Scenes::KeepAcrossLoads(watcher);
    std::map<ScreenType, Handle<ScreenSpy>> spies;
    Scenes::OnLoaded().Subscribe(watcher, [&](std::string_view scene) {
        if (scene != "Scene")
            return;
        // The spies join the list while the scene's load is being announced, before the first page
        // is chosen. Added later, they would miss what is told at the start.
        for (const ScreenType type : {ScreenType::MainMenu, ScreenType::Settings, ScreenType::CutHair}) {
            SceneObject& controller = Scenes::CreateRoot("Spy");
            auto& item = controller.Add<ScreenItem>();
            item.ScreenType = type;
            item.BackgroundType = BackgroundType::Entrance;
            item.Page = controller.CreateChild("SpyPage");
            // The page begins hidden, so finding the menu's page active later proves that the
            // start itself showed it.
            item.Page->SetActive(false);
            spies[type] = controller.Add<ScreenSpy>();
            white::pages->Screens->ScreenItems.emplace_back(item);
        }
    });
    game.WaitUntil([&] { return white::pages && !game.IsShown("Intro"); });

    // The menu's page is shown at the start, yet its controller hears nothing. The other two hear
    // one false each.
    EXPECT_THAT(spies.at(ScreenType::MainMenu)->told, testing::IsEmpty());
    EXPECT_THAT(spies.at(ScreenType::Settings)->told, ElementsAre(false));
    EXPECT_THAT(spies.at(ScreenType::CutHair)->told, ElementsAre(false));
    EXPECT_TRUE(spies.at(ScreenType::MainMenu)->Owner().Find("SpyPage")->IsActiveSelf());
    EXPECT_FALSE(spies.at(ScreenType::Settings)->Owner().Find("SpyPage")->IsActiveSelf());

    game.Tap("Menu/Settings");
    // The first entry is the false from the start, so the second marks the arrival of the page.
    game.WaitUntil([&] { return spies.at(ScreenType::Settings)->told.size() == 2; });
    EXPECT_THAT(spies.at(ScreenType::MainMenu)->told, ElementsAre(false));
    EXPECT_THAT(spies.at(ScreenType::Settings)->told, ElementsAre(false, true));
    // The callback refers to the spies, which are destroyed before the game because they were
    // declared after it. The watcher goes first, so that nothing can call into a map that is gone.
    watcher.Destroy();
}

TEST(Navigation, ALateBackdropShowsNeitherItselfNorItsPage) {
    Game game;
    // No frame passes before the check, so the backdrop of the settings cannot have arrived yet.
    game.Pages().GameController->GoTo(ScreenType::Settings);
    EXPECT_THAT(game.ShownPages(), testing::IsEmpty()) << "no page over the wrong backdrop";
    // The player turns back while that backdrop is still loading. The second of waiting gives it
    // time to arrive, and it must then change neither the page nor the backdrop.
    game.Pages().GameController->GoTo(ScreenType::MainMenu);
    game.Wait(1);
    EXPECT_THAT(game.ShownPages(), ElementsAre(ScreenType::MainMenu));
    EXPECT_EQ(game.Pages().ScreenBackground->currentlyShownBG, BackgroundType::Entrance);

    game.Pages().GameController->GoTo(ScreenType::Settings);
    game.WaitForScreen(ScreenType::Settings);
    game.Pages().GameController->GoTo(ScreenType::HowToPlay);
    EXPECT_THAT(game.ShownPages(), ElementsAre(ScreenType::HowToPlay)) << "the same backdrop needs no wait";
}

TEST(Navigation, APageWhoseBackdropFailsIsShownOverTheOldOne) {
    // One address names a picture that is missing and the other a file that is no picture, so a
    // failed load and a failed decode both have to let the page through.
    for (const char* address : {"backdrops/Missing.png", "data/help.json"}) {
        Game game({}, Game::Start::AtLoader);
        game.WaitUntil([] { return white::pages != nullptr; });
        // A later entry for the same backdrop wins over an earlier one, so adding to the end is
        // enough to replace the good address.
        game.Pages().ScreenBackground->backgrounds.push_back({BackgroundType::BricksDark, address});
        game.Wait(1);

        game.Tap("Menu/Settings");
        game.WaitForScreen(ScreenType::Settings);
        EXPECT_EQ(game.Pages().ScreenBackground->currentlyShownBG, BackgroundType::Entrance);
        EXPECT_TRUE(game.Log().Contains("The backdrop BricksDark could not be loaded"));
    }
}

TEST(Navigation, TheEventCarriesTheRequestAndTheMenusRequestShrinksTheLargeTextures) {
    Game game;
    GameController& controller = *game.Pages().GameController;
    std::vector<ScreenType> requested;
    SceneObject& listener = Scenes::CreateRoot("Listener");
    GameController::OnScreenTypeChanged.Subscribe(
        listener, [&](GameController&, ScreenType screen) { requested.push_back(screen); });

    const Login& login = *game.Pages().Login;
    // A value that navigation would not choose here, so that finding MainMenu afterwards proves
    // that the redirect wrote it.
    login.BackButton->BackTo = ScreenType::Register;
    // Nobody is logged in, so the login page comes up instead and keeps Competition as the place
    // to go on success. The event still carries Competition, not Login, as the list at the end
    // shows.
    controller.GoTo(ScreenType::Competition);
    game.WaitForScreen(ScreenType::Login);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::Login);
    EXPECT_EQ(login.BackButton->BackTo, ScreenType::MainMenu);
    EXPECT_EQ(login.SuccessGoTo, ScreenType::Competition);
    EXPECT_TRUE(game.Log().Contains("We need to login"));

    const auto large = std::make_shared<Texture>(64, 64);
    // The empty entry comes first, so the shrinking has to step over it to reach the texture.
    controller.make1by1 = {nullptr, large};
    controller.GoTo(ScreenType::DailyMission);
    game.Wait(1);
    EXPECT_THAT(game.ShownPages(), testing::IsEmpty()) << "no page carries that type";
    EXPECT_EQ(game.CurrentScreen(), ScreenType::DailyMission);
    // A request for another screen leaves the texture at its full size.
    EXPECT_EQ(large->Width(), 64);

    controller.GoTo(ScreenType::MainMenu);
    game.WaitForScreen(ScreenType::MainMenu);
    EXPECT_EQ(large->Width(), 1);
    EXPECT_EQ(large->Height(), 1);
    EXPECT_THAT(requested,
                ElementsAre(ScreenType::Competition, ScreenType::DailyMission, ScreenType::MainMenu));
    listener.Destroy();
}

TEST(Navigation, TheRegistryEmptiesTexturesOneAFrame) {
    Game game;
    const auto first = std::make_shared<Texture>(8, 8);
    const auto second = std::make_shared<Texture>(8, 8);
    // The first texture is emptied within the call, the empty entry uses up the first step, and
    // the second texture goes on the second step. Emptied means a width of 0, not the 1 by 1 that
    // the menu's request leaves.
    pages::CleanupTextures({first, nullptr, second});
    EXPECT_EQ(first->Width(), 0);
    game.Step();
    EXPECT_EQ(second->Width(), 8) << "an empty entry takes its frame too";
    game.Step();
    EXPECT_EQ(second->Width(), 0);
}

TEST(Navigation, TheBackKeyTakesThePlacedStickersAwayAsTheBackButtonDoes) {
    support::Barber game;
    // Both ways run in one game, the second from the menu that the first returned to.
    for (const bool byKey : {false, true}) {
        game.Seat(CharacterType::AfroFemale);
        game.Take("Sticker");
        game.Tap("Sticker1");
        game.Tap("Sticker2");
        ASSERT_EQ(SelectSticker::instance->AllTattoo.size(), 2u);
        // The handle turns false once its object is destroyed, so the test can tell stickers that
        // are gone from stickers that merely left the list.
        const Handle<SceneObject> placed = SelectSticker::instance->AllTattoo.front();
        if (byKey) {
            game.PressKey(Key::Escape);
            game.Step();
        } else {
            game.Tap("CutHairPage/Back");
        }
        game.WaitForScreen(ScreenType::MainMenu);
        EXPECT_TRUE(SelectSticker::instance->AllTattoo.empty()) << byKey;
        EXPECT_FALSE(placed) << byKey;
    }
}

TEST(ScreenBackground, LoadsOnlyWhatIsNotShownAndTheLaterEntryWins) {
    support::Harness harness;
    SceneObject& canvas = Scenes::CreateRootRect("Canvas");
    canvas.Add<Canvas>();
    auto& loader = canvas.Add<ScreenBackground>();
    loader.Image = canvas.CreateRect("Backdrop").Add<Image>();
    // Two entries share one key, and the name of the loaded texture tells which of them was used.
    loader.backgrounds = {{BackgroundType::Salon, "backdrops/Bricks.png"},
                          {BackgroundType::Salon, "backdrops/Salon.png"}};
    int calls = 0;
    const auto count = [&] { ++calls; };

    loader.StartRoutine(loader.GoTo(BackgroundType::Null, count));
    EXPECT_EQ(calls, 1) << "nothing to load yet, so at once";
    // The load takes at least a frame, so the count stays at 1 until the picture is there.
    loader.StartRoutine(loader.GoTo(BackgroundType::Salon, count));
    EXPECT_EQ(calls, 1);
    harness.WaitUntil([&] { return calls == 2; });
    EXPECT_EQ(loader.Image->sprite.texture->name, "Salon");

    const TexturePtr shown = loader.Image->sprite.texture;
    loader.StartRoutine(loader.GoTo(BackgroundType::Salon, count));
    EXPECT_EQ(calls, 3) << "already shown, so within the call";
    loader.StartRoutine(loader.GoTo(BackgroundType::Entrance, count));
    // The same request called back at once at the start, when nothing was shown. With Salon
    // showing it is a change to something without an address, so it is dropped like Entrance.
    loader.StartRoutine(loader.GoTo(BackgroundType::Null, count));
    harness.Wait(1);
    EXPECT_EQ(calls, 3) << "no address, so no callback";
    EXPECT_EQ(loader.currentlyShownBG, BackgroundType::Salon);
    EXPECT_EQ(loader.Image->sprite.texture, shown);
}

TEST(ToggleButton, FlipsOnlyWhenAskedForTheOtherStateAndRaisesOnlyWhenAskedTo) {
    support::Harness harness;
    SceneObject& root = Scenes::CreateRoot("Switch");
    auto& button = root.Add<ToggleButton>();
    button.ToggledOffObj = root.CreateChild("Off");
    button.ToggledOnObj = root.CreateChild("On");
    button.ToggledOffObj->SetActive(false);
    int raised = 0;
    button.toggle.Subscribe(root, [&] { ++raised; });

    // The first argument is the state wanted, and a true second argument keeps the event quiet.
    // The next call may raise it, but the button is already on, so nothing flips and nothing is
    // raised.
    button.Toggle(true, true);
    button.Toggle(true, false);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(button.on);
    button.Toggle(false, true);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(button.on);
    EXPECT_TRUE(button.ToggledOffObj->IsActiveSelf());
    // With a single argument the value is not the state wanted: the button is off, is given false
    // and ends up on. Here false means that the event is to be raised.
    button.Toggle(false);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(button.on);
    EXPECT_FALSE(button.ToggledOffObj->IsActiveSelf());
}

TEST(Music, FollowsTheSwitchAndRemembersItAcrossARestart) {
    // The folder outlives both games. The inner block ends the first one before the second opens
    // the same data.
    const support::TempFolder folder;
    {
        Game game({.dataFolder = folder.Path()});
        Music& music = *game.Pages().Music;
        EXPECT_FALSE(music.MusicSource->IsPlaying());
        game.Tap("Menu/Settings");
        game.WaitForScreen(ScreenType::Settings);
        game.Tap("MusicSwitch");
        game.Wait(2);
        // Switched on by hand, the music begins with the last song of the list, which lets the
        // wrap to the first be tested without playing them all.
        EXPECT_EQ(music.MusicSource->clip, music.songInfos.back().Clip);

        game.Tap("MusicSwitch");
        const float pausedAt = music.MusicSource->Position();
        game.Wait(5);
        game.Tap("MusicSwitch");
        // The five seconds spent off must not count: the song goes on from where it stopped.
        EXPECT_NEAR(music.MusicSource->Position(), pausedAt, 0.1f);
        // The song is already under way, so waiting for its full length is sure to pass its end.
        game.Wait(music.MusicSource->ClipLength());
        EXPECT_EQ(game.TextOf("SongTitle"), music.songInfos.front().Title)
            << "after the last song, the first";

        const float volume = music.MusicSource->volume;
        music.ShowingRewardedAd(true);
        game.Wait(1);
        EXPECT_EQ(music.MusicSource->volume, 0);
        music.RewardedAdComplete();
        game.Step();
        // The volume climbs back instead of jumping: one step restores 5/30 of it, so a volume of
        // 0.6 would stand at 0.1.
        EXPECT_NEAR(music.MusicSource->volume, volume * 5 / 30, 1e-4f);
    }
    Game game({.dataFolder = folder.Path()}, Game::Start::AtLoader);
    game.WaitUntilShown("Intro/SecondLogo");
    const Music& music = *game.Pages().Music;
    EXPECT_FALSE(music.MusicSource->IsPlaying()) << "not before the intro's last stage";
    game.Wait(0.5f);
    EXPECT_TRUE(music.MusicSource->IsPlaying());
    // A start with the switch already on plays the first song, unlike switching it on in the
    // settings.
    EXPECT_EQ(music.MusicSource->clip, music.songInfos.front().Clip);
}

TEST(Toast, ANewOneRestartsTheThreeSecondsAndThenFades) {
    Game game;
    Toast& toast = *game.Pages().Toast;
    toast.ShowToast("Old", "old");
    game.Wait(2);
    // This shows the "Low Device Memory!" toast two seconds into the old one. The old one's time
    // would end at second 3, but at second 5 the new one is still fully opaque.
    EmergencyGarbageCollector::instance().ToastTest();
    game.Wait(3);
    game.SaveFrame("toast");
    EXPECT_EQ(game.TextOf("ToastHolder/Title"), "Low Device Memory!");
    EXPECT_NEAR(toast.ToastGroup->alpha, 1, 1e-3f);
    // The fade takes one second: half a second leaves an alpha of 0.5, and 0.6 more brings it past
    // the end, where the holder is hidden.
    game.Wait(0.5f);
    EXPECT_NEAR(toast.ToastGroup->alpha, 0.5f, 1e-3f);
    game.Wait(0.6f);
    EXPECT_FALSE(game.IsShown("ToastHolder"));
}

TEST(DialogBox, IsModalAndRunsOnlyTheNewestActions) {
    using namespace Trimvale_::Screens::Dialog;
    Game game;
    std::string answers;
    const auto answer = [&](std::string name) {
        // The name is captured by value because the action runs on a later tap, when the parameter
        // no longer exists. The answers are captured by reference, to be read by the test.
        return DialogBoxResponse::Create(name, [&, name] { answers += name; });
    };

    // This box is replaced before anyone answers it, so none of its letters may turn up in the
    // answers.
    DialogBox::Show("First?", answer("a"), answer("b"), answer("c"));
    DialogBox::Show("Shall we take a little more off the top?", answer("Yes"), answer("No"));
    game.Step();
    game.SaveFrame("dialog");
    EXPECT_FALSE(game.CanTap(game.Find("Menu/Settings")));
    EXPECT_FALSE(game.IsShown("Dialog/Cancel"));
    game.Tap("Dialog/Yes");
    // The action of Yes does not hide the box, so No can still be tapped. An action that should
    // close it has to call Hide, as Dismiss does below.
    game.Tap("Dialog/No");
    game.TapAt({20, 20});
    EXPECT_EQ(answers, "YesNo");
    EXPECT_FALSE(game.IsShown("Dialog"));

    DialogBox::Show("Done", DialogBoxResponse::Create("Dismiss", DialogBox::Hide));
    game.Step();
    EXPECT_FALSE(game.IsShown("Dialog/Yes"));
    // A single response is put on the Cancel button, and the Yes button stays hidden.
    game.Tap("Dialog/Cancel");
    EXPECT_FALSE(game.IsShown("Dialog"));
}

TEST(DialogBox, TheBackKeyClosesItAndLeavesThePageUnderItAlone) {
    Game game;
    game.Tap("Menu/Profile");
    game.WaitForScreen(ScreenType::MyProfile);
    game.Tap("MyProfilePage/DeleteAccount");
    ASSERT_TRUE(game.IsShown("Dialog"));

    game.PressKey(Key::Escape);
    // The press must be used up by the box. The extra frame gives a press that reached the page as
    // well time to show.
    game.Step(2);
    EXPECT_FALSE(game.IsShown("Dialog"));
    EXPECT_EQ(game.CurrentScreen(), ScreenType::MyProfile);

    game.PressKey(Key::Escape);
    game.WaitForScreen(ScreenType::MainMenu);
}

TEST(Scalers, FollowTheScreenSize) {
    support::Harness harness({.size = {1080, 1920}});
    SceneObject& canvas = Scenes::CreateRootRect("Canvas").Add<Canvas>().Owner();
    auto& font = canvas.Add<FontSizeScaler>();
    font.text = scenes::AddLabel(canvas, "Label", "");
    font.baseTextSize = 30;
    auto& height = canvas.Add<RectHeightScaler>();
    height.rect = canvas.CreateRect("Bar").GetRect();
    height.restOfTheSpace = canvas.CreateRect("Rest").GetRect();
    height.parent = canvas.GetRect();
    height.baseRectHeight = 100;
    auto& grid = canvas.Add<GridResizer>();
    grid.GridLayout = canvas.CreateRect("Grid").Add<GridLayout>();
    grid.GridRect = grid.GridLayout->GetRect();
    grid.spacingPercent = 0.1f;
    harness.Step();
    // The scale is (width + 0.3 x height) / 800, here (1080 + 576) / 800 = 2.07. The font gets 30
    // x 2.07 = 62.1, kept as 62, and the bar gets 207, which leaves 1713 for the rest.
    EXPECT_EQ(font.text->fontSize, 62);
    EXPECT_EQ(height.restOfTheSpace->sizeDelta.y, 1920 - 207);
    // Two cells share the nine tenths of the width that are not spacing: 1080 x 0.9 / 2 = 486. The
    // spacing is a quarter of the remaining 108, which is 27.
    EXPECT_FLOAT_EQ(grid.GridLayout->cellSize.x, 486);
    EXPECT_FLOAT_EQ(grid.GridLayout->spacing.y, 27);

    height.sizeMultiplier = 2;
    grid.minRows = 3;
    grid.maxRows = 2;
    // The scale is now (500 + 300) / 800 = 1, so the font returns to its base size and the bar is
    // 100 x 2. The minimum of 3 wins over the smaller maximum: 500 x 0.9 / 3 = 150.
    harness.Resize({500, 1000});
    EXPECT_EQ(font.text->fontSize, 30);
    EXPECT_EQ(height.rect->sizeDelta.y, 200);
    EXPECT_FLOAT_EQ(grid.GridLayout->cellSize.x, 150);
}

TEST(Spinner, FillsForASecondThenTurnsOverAndEmpties) {
    support::Harness harness;
    const Image& circle =
        *scenes::AddSpinner(Scenes::CreateRootRect("Canvas"), "Spinner").Get<Loading>()->LoadingCircle;
    harness.Wait(0.5f);
    EXPECT_NEAR(circle.fillAmount, 0.5f, 1e-3f);
    harness.Wait(0.7f);
    // At 1.2 seconds the circle has been full once and has been emptying for 0.2, so 0.8 is left.
    // The half turn and the reversed fill direction belong to the emptying half.
    EXPECT_NEAR(circle.fillAmount, 0.8f, 1e-3f);
    EXPECT_FALSE(circle.fillClockwise);
    EXPECT_NEAR(EulerAngles(circle.GetTransform().localRotation).z, 180, 1e-3f);
}

TEST(MemoryCleaner, TheFirstOneStaysAndSetsTheFrameRate) {
    support::Harness harness({.development = true});
    const Handle<Component> first = EmergencyGarbageCollector::instance();
    // A second cleaner removes itself, which the handle shows by turning false.
    const Handle<Component> second = Scenes::CreateRoot("Second").Add<EmergencyGarbageCollector>();
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    // A weak pointer keeps nothing alive, so after this line only the asset cache can be holding
    // the texture.
    const std::weak_ptr<Texture> unused = Assets::GetTexture("ui/coin.png");
    // Unused assets are dropped at five seconds: the texture is still there at 4.9 and gone at
    // 5.1.
    harness.Wait(4.9f);
    EXPECT_TRUE(first && !second && !unused.expired());
    harness.Wait(0.2f);
    EXPECT_TRUE(unused.expired());
}
