#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/GameController.h"
#include "shell/Screens/Dialog/DialogBox.h"
#include "shell/Toast.h"
#include "support/game/Game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;
using support::Game;

namespace {

/// Every text that is showing, with its rectangle on the screen.
std::vector<Text*> ShownTexts() {
    std::vector<Text*> texts;
    Scenes::FindObject([&](SceneObject& object) {
        if (Text* text = object.Get<Text>(); text && !text->text.empty() && text->color.a > 0)
            texts.push_back(text);
        return false;
    });
    return texts;
}

/// Every control that a finger could reach is large enough for one: 44 pixels at 540 x 960, and as much more
/// on a larger screen as the interface grows.
void ExpectLargeEnoughControls(const Game& game, std::string_view what) {
    constexpr float kSmallestControl = 44;
    constexpr float kReferenceScale = (540 + 0.3f * 960) / 800;
    const float growth = Screen::InterfaceScale() / kReferenceScale;
    Scenes::FindObject([&](SceneObject& object) {
        if (object.Get<Control>() && game.CanTap(object)) {
            const Rect area = ScreenRect(object.GetRect());
            EXPECT_GE(std::min(area.width, area.height) / growth, kSmallestControl - 0.5f)
                << what << ": " << object.name;
        }
        return false;
    });
}

/// Nothing is clipped by the edge of the screen or spills out of its own rectangle.
void ExpectTidy(std::string_view what) {
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    constexpr float kSlack = 1.5f;
    for (Text* text : ShownTexts()) {
        const Rect area = ScreenRect(text->GetRect());
        const std::string name = fmt::format("{}: \"{}\"", what, text->text);
        EXPECT_GE(area.x, screen.x - kSlack) << name;
        EXPECT_GE(area.y, screen.y - kSlack) << name;
        EXPECT_LE(area.Max().x, screen.Max().x + kSlack) << name;
        EXPECT_LE(area.Max().y, screen.Max().y + kSlack) << name;
        if (text->overflow == Text::Overflow::Ellipsis)
            continue;
        // Type that had to shrink much to fit is too small to read comfortably.
        EXPECT_GE(text->FittedSize(), 0.8f * text->fontSize) << name << " shrinks to fit";
        // The rectangle is in interface units, which the screen may scale.
        const Vec2 needed = text->PreferredSize();
        const Vec2 room = text->GetRect().Size();
        EXPECT_LE(needed.y, room.y + kSlack) << name << " is too tall for its room";
        if (text->overflow == Text::Overflow::Spill) {
            EXPECT_LE(needed.x, room.x + kSlack) << name << " is too wide for its room";
        }
    }
}

void Look(Game& game, std::string_view what, std::string_view size) {
    game.Step();
    ExpectTidy(fmt::format("{} at {}", what, size));
    ExpectLargeEnoughControls(game, fmt::format("{} at {}", what, size));
    game.SaveFrame(fmt::format("layout-{}-{}", size, what));
}

/// Every page of the shell, a toast over the menu and the dialog box in both forms.
void VisitEveryPage(Game& game, std::string_view size) {
    using namespace Trimvale_::Screens::Dialog;
    game.Pages().GameController->GoTo(ScreenType::MainMenu);
    game.WaitForScreen(ScreenType::MainMenu);
    Look(game, "menu", size);
    game.Pages().Toast->ShowToast("Low Device Memory!", "Please free device memory for photos.");
    Look(game, "toast", size);
    DialogBox::Show("Delete your account? Your designs and coins will be gone for good.",
                    DialogBoxResponse::Create("Yes", {}), DialogBoxResponse::Create("No", DialogBox::Hide));
    Look(game, "dialog", size);
    DialogBox::Show("Your account has been deleted.", DialogBoxResponse::Create("Dismiss", DialogBox::Hide));
    Look(game, "dialog-dismiss", size);
    game.Tap("Dialog/Cancel");

    game.Tap("Menu/Settings");
    game.WaitForScreen(ScreenType::Settings);
    Look(game, "settings", size);
    game.Tap("SettingsPage/Back");
    game.WaitForScreen(ScreenType::MainMenu);

    game.Tap("Menu/Help");
    game.WaitForScreen(ScreenType::HowToPlay);
    for (SceneObject* topic : game.Find("Topics").Children()) {
        if (!topic->IsActive())
            continue;
        if (game.CanTap(*topic))
            game.Tap(*topic);
        Look(game, fmt::format("help-{}", topic->name), size);
    }
    game.PressKey(Key::Escape);
    game.WaitForScreen(ScreenType::MainMenu);
}

std::string SizeName(Vec2i size) {
    return fmt::format("{}x{}", size.x, size.y);
}

} // namespace

TEST(Layout, EveryShellPageIsWholeAtEachSizeAndAfterAResize) {
    const std::vector<Vec2i> sizes{{540, 960}, {1080, 2400}, {1200, 1600}};
    for (const Vec2i& size : sizes) {
        Game game({.size = size}, Game::Start::AtLoader);
        game.Wait(1);
        Look(game, "loader", SizeName(size));
        game.WaitUntil([&] { return white::pages && !game.IsShown("Intro"); });
        VisitEveryPage(game, SizeName(size));
    }
    Game game({.size = {540, 960}});
    for (const Vec2i& size : {Vec2i{1200, 1600}, Vec2i{1920, 1080}}) {
        game.Resize(size);
        VisitEveryPage(game, "resized-" + SizeName(size));
    }
}
