/*
 * Builds the page on which the player picks a customer. BuildSelectionPage creates the page with
 * an empty parent for the list, and gives BuildPanel to the controller and to Assets as a
 * template, without calling it. BuildPanel later makes a scrolling grid of three columns with one
 * tile for each character.
 */
#include "haircut/selection/CharacterItem.h"
#include "haircut/selection/ChooseCharacter.h"
#include "haircut/selection/WaitingCustomer.h"
#include "scenes/HaircutExtras.h"

namespace scenes {
namespace {

using namespace theme;

// Serves as the list object's name, the template's key and the controller's address, so all three
// have to stay the same text.
constexpr const char* kPanelAddress = "CharactersHolder";
constexpr float kTileRadius = 22, kTileRim = 5;
/// Height over width. The portraits are square, and what is over is headroom.
constexpr float kTileShape = 1.1f;

/// Five, so that neither rows nor columns of three repeat a colour.
constexpr std::array kTileColors{Color::Hex(0xFFC9C0), Color::Hex(0xA9E3DD), Color::Hex(0xFFE1A1),
                                 Color::Hex(0xD5C8F2), Color::Hex(0xB5DAF5)};

void AddSelfieBadge(SceneObject& face) {
    SceneObject& badge = AddPanel(face, "Badge", kCoral, ProceduralImage::kRound).Owner();
    badge.GetRect().Place(anchor::kBottom, {0, 12}, {108, 34});
    AddIcon(badge, "photo_camera", 20, kWhite).GetRect().Place(anchor::kLeft, {12, 0}, {22, 22});
    AddLabel(badge, "Caption", "Selfie", kHeading.Sized(19).In(kWhite))
        .GetRect()
        .Fill({.left = 34, .right = 8});
}

void AddCharacterTile(SceneObject& grid, CharacterType type) {
    // Read before the button joins the grid, so the count is the new tile's index: the first tile
    // gets colour 0, the fifth colour 4, and the sixth starts again at 0.
    const Color color = kTileColors[grid.ChildCount() % kTileColors.size()];
    Button& button = AddBareButton(grid, std::string{ToString(type)});
    SceneObject& face = FaceOf(button);
    AddShadow(face, kTileRadius, 14);
    AddPanel(face, "Rim", kCream, kTileRadius);

    // The inner radius is the outer one less the rim, 22 - 5 = 17, which keeps the rim equally
    // thick round the corners.
    auto& backing = AddPanel(face, "Backing", Mix(color, kWhite, 0.55f), kTileRadius - kTileRim);
    backing.gradientTo = color;
    backing.GetRect().Fill(Insets::All(kTileRim));
    auto& portrait = AddPanel(backing.Owner(), "Portrait", kWhite, backing.cornerRadius);
    // Ends the picture at 1 / 1.1, about 91% of the backing's height, and leaves the top 9% to the
    // gradient.
    portrait.GetRect().anchorMax.y = 1 / kTileShape;
    portrait.sprite = Assets::StreamTexture(ThumbnailAddress(type));
    if (type == CharacterType::Selfie)
        AddSelfieBadge(face);

    auto& item = AddClickBehaviour<CharacterItem>(button);
    item.CharacterType = type;
    item.Image = portrait;
}

SceneObject& BuildPanel(SceneObject& parent) {
    ScrollView& list = AddScrollView(parent, kPanelAddress);
    list.Owner().Add<CharactersHolder>();
    SceneObject& content = list.content->Owner();
    auto& grid = content.Add<GridLayout>();
    grid.columns = 3;
    // Scales the height the layout starts with, so 100 would become 110. It must run just once for
    // a grid.
    grid.cellSize.y *= kTileShape;
    grid.spacing = Vec2{12};
    grid.padding = {.left = kMedium, .bottom = kLarge, .right = kMedium, .top = kSmall};
    // The characters are read when the panel is built, not when the page is, so CutHair and its
    // list must be ready by the time the template is used.
    for (const CharacterInfoPtr& character : white::pages->CutHair->CharacterInfos)
        AddCharacterTile(content, character->CharacterType);
    return list.Owner();
}

} // namespace

void BuildSelectionPage(MainScene& scene) {
    auto [controller, page, area] =
        scene.AddScreen<ChooseCharacter>("Selection", ScreenType::ChooseCharacter, BackgroundType::Bricks);
    SceneObject& panelParent = area.CreateRect("PanelParent");
    panelParent.GetRect().Fill({.top = kHeaderHeight});
    AddPageTitle(area, "Who's next?");
    AddBackButton(area, ScreenType::MainMenu);

    controller.PanelParent = panelParent;
    controller.SelectionPanel = BuildPanel;
    controller.CharactersHolderAddress = kPanelAddress;
    Assets::RegisterTemplate(kPanelAddress, BuildPanel);
}

} // namespace scenes
