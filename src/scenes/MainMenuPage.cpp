/*
 * Builds the main menu's page: logo, top bar, the play button, a row of tiles, a row of secondary
 * buttons and an empty row for links. BuildMainMenu makes the page and its panel first, since the
 * top bar and buttons are attached through scene.menu.panel. Buttons that lead straight to a
 * screen are wired here; gallery, missions, notice and profile are only stored in scene.menu, for
 * other builders to wire.
 */
#include "engine/ui/Glow.h"
#include "scenes/MainScene.h"
#include "shell/MenuScreens.h"
#include "shell/NavigationButtons.h"
#include "shell/Screens.h"

using namespace theme;

namespace scenes {
namespace {

constexpr float kMenuWidth = 432;
constexpr float kTileHeight = 104;
constexpr float kLogoWidth = 430;
/// From and to, as parts of the screen's height.
constexpr Vec2 kLogoBand{0.67f, 0.9f};

// The target screen is kept in a MainMenuButton on the button's own object, and the click goes to
// that component. Call it once for each button, as a second call would add a second component and
// a second subscription.
void OpensScreen(Button& button, ScreenType screen) {
    auto& entry = button.Owner().Add<MainMenuButton>();
    entry.ScreenType = screen;
    button.onClick.Subscribe(entry, &MainMenuButton::OnClick);
}

/// A cream plate with a coloured symbol above its caption.
Button& AddTile(SceneObject& row, std::string name, std::string caption, std::string icon, Color accent) {
    Button& tile = AddButton(row, std::move(name), std::move(caption), kLightButton);
    ShareWidth(tile.Owner());
    Text& label = CaptionOf(tile);
    label.fontSize = 17;
    label.GetRect().AlongBottom(24, kSmall, kTiny);
    // The disc goes on the label's parent, so it lies beside the caption on the button's face and
    // is not a child of the text.
    ProceduralImage& disc = AddPanel(*label.Owner().Parent(), "Disc", accent, ProceduralImage::kRound);
    disc.GetRect().Place(anchor::kTop, {0, -11}, {52, 52});
    AddIcon(disc.Owner(), std::move(icon), 30, kWhite);
    return tile;
}

Text& AddCoinCounter(SceneObject& bar) {
    SceneObject& purse = AddCard(bar, "Purse", ProceduralImage::kRound);
    purse.GetRect().Place(anchor::kLeft, {kSmall, 0}, {124, 44});
    // The coin is larger than its purse, 52 against 44 high, and is moved left past the edge on
    // purpose. The number's left inset of 46 keeps it clear of the coin.
    AddPicture(purse, "Coin", "ui/coin.png").GetRect().Place(anchor::kLeft, {-kSmall, 0}, {52, 52});
    Text& coins = AddLabel(purse, "Coins", "0", kHeading);
    coins.GetRect().Fill({.left = 46, .right = kMedium});
    return coins;
}

void BuildTopBar(MenuParts& menu) {
    SceneObject& bar = menu.panel->CreateRect("TopBar");
    bar.GetRect().AlongTop(kIconButtonSize, kMedium, kMedium);
    menu.coins = AddCoinCounter(bar);

    HorizontalLayout& corner = AddRow(bar, "Corner", kIconButtonSize);
    corner.alignment = anchor::kRight;
    menu.notice = AddIconButton(corner.Owner(), "Notice", "notifications");
    menu.profile = AddIconButton(corner.Owner(), "Profile", "person");
    Button& exit = AddIconButton(corner.Owner(), "Exit", "power_settings_new");
    exit.onClick.Subscribe(exit.Owner().Add<ExitButton>(), &ExitButton::OnClick);
}

void BuildPlayButton(MainScene& scene, SceneObject& column) {
    SceneObject& slot = column.CreateRect("PlaySlot");
    slot.GetRect().AlongTop(92);
    auto& glow = slot.CreateRect("Glow").Add<Glow>();
    glow.color = Mix(kGold, kWhite, 0.55f);

    Button& play = AddButton(slot, "Play", "Start cutting", kPrimaryButton, "content_cut");
    play.GetRect().Fill({.bottom = kTiny});
    CaptionOf(play).fontSize = 34;
    // Find looks the symbol up by name and the result is used unchecked, so this button must keep
    // its icon argument.
    Text& icon = *play.Owner().Find("Icon")->Get<Text>();
    icon.fontSize = 38;
    icon.GetRect().sizeDelta.x = 44;
    OpensScreen(play, ScreenType::ChooseCharacter);

    glow.target = play.GetRect();
    // Needs registry.Screens, which BuildNavigation fills before any page is built.
    scene.registry.Screens->mainMenuGlow = glow;
}

void BuildButtons(MainScene& scene) {
    MenuParts& menu = scene.menu;
    SceneObject& column = AddColumn(*menu.panel, "Buttons", 14).Owner();
    // The height of 0 is left for the column's content to decide. Starting 64 above the bottom
    // keeps the foot of the page free for the Links row, which is 46 high.
    column.GetRect().Place(anchor::kBottom, {0, 64}, {kMenuWidth, 0});
    BuildPlayButton(scene, column);

    SceneObject& tiles = AddRow(column, "Tiles", kTileHeight, 12).Owner();
    menu.gallery = AddTile(tiles, "Gallery", "Gallery", "photo_library", kCoral);
    OpensScreen(AddTile(tiles, "Community", "Community", "groups", kTeal), ScreenType::Competition);
    menu.missions = AddTile(tiles, "Missions", "Missions", "emoji_events", kGold);

    SceneObject& row = AddRow(column, "More", kButtonHeight, 12).Owner();
    const auto addEntry = [&](const char* name, const char* caption, const char* icon, ScreenType screen) {
        Button& button = AddButton(row, name, caption, kSecondaryButton, icon);
        ShareWidth(button.Owner());
        OpensScreen(button, screen);
    };
    addEntry("Help", "How to play", "help", ScreenType::HowToPlay);
    addEntry("Settings", "Settings", "settings", ScreenType::Settings);

    menu.links = AddRow(*menu.panel, "Links", 46).Owner();
    menu.links->GetRect().Place(anchor::kBottom, {0, kSmall}, {kMenuWidth, 46});
}

} // namespace

void BuildMainMenu(MainScene& scene) {
    const auto screen = scene.AddScreen<MainMenu>("MainMenu", ScreenType::MainMenu, BackgroundType::Entrance);
    scene.registry.MainMenuButtons = screen.controller.Owner().Add<MainMenuButtons>();
    scene.menu.area = screen.area;
    scene.menu.panel = screen.area.CreateRect("Menu");

    // A band of the screen's height, in which the picture keeps its shape: on a short screen the logo
    // shrinks rather than reach down over the shop's sign in the backdrop.
    LayoutRect& logo = AddPicture(*scene.menu.panel, "Logo", "logo/title.png").GetRect();
    // Place comes first because it sets both anchors, whose y values are then replaced. With a
    // size of 0 in y, the height is purely the distance between the anchors: on an area 1000 high
    // the logo's band runs from 670 to 900, so it is 230 high.
    logo.Place(anchor::kCenter, {}, {kLogoWidth, 0});
    logo.anchorMin.y = kLogoBand.x;
    logo.anchorMax.y = kLogoBand.y;

    BuildTopBar(scene.menu);
    BuildButtons(scene);
}

} // namespace scenes
