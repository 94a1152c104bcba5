/*
 * Builds the sheet in which the player browses folders and picks a photo. The card has a header
 * with title, close button and folder bar, then a scrolling list, then a hint along its foot. The
 * list starts without tiles: the sheet receives two builder functions and can call them for each
 * folder or picture it has to show. Clicks on the close and up buttons go straight to the sheet's
 * own methods.
 */
#include "scenes/MainScene.h"
#include "shell/desktop/ImagePickerSheet.h"

namespace scenes {
namespace {

using namespace theme;

// These bands are fixed, and the list takes what is left between them: it starts 84 + 54 + kSmall
// below the card's top and ends 52 above its bottom.
constexpr float kTitleHeight = 84, kFolderBarHeight = 54, kFooterHeight = 52;

// Holds what both kinds of tile share. The callers add the caption, and the picture tile alone
// sets a thumbnail and an unreadable mark, so code that handles folder tiles must expect those two
// to be unset.
ImagePickerTile& AddTile(SceneObject& grid) {
    Button& button = AddBareButton(grid, "Tile");
    AddPanel(FaceOf(button), "Plate", kSand);
    auto& tile = button.Owner().Add<ImagePickerTile>();
    tile.button = button;
    return tile;
}

Text& AddFileName(SceneObject& parent, const TextStyle& style, Vec2 alignment) {
    Text& name = AddLabel(parent, "Name", "", style);
    // File names can be any length, so one that does not fit ends in an ellipsis.
    name.overflow = Text::Overflow::Ellipsis;
    name.alignment = alignment;
    return name;
}

SceneObject& BuildFolderTile(SceneObject& grid) {
    ImagePickerTile& tile = AddTile(grid);
    SceneObject& face = FaceOf(*tile.button);
    AddIcon(face, "folder", 30, kGold).GetRect().Place(anchor::kLeft, {12, 0}, {32, 32});
    tile.caption = AddFileName(face, kHeading.Sized(17), anchor::kLeft);
    // The icon ends at 12 + 32 = 44, which leaves 8 units before the name.
    tile.caption->GetRect().Fill({.left = 52, .right = kSmall});
    return tile.Owner();
}

SceneObject& BuildPictureTile(SceneObject& grid) {
    constexpr float kCaptionHeight = 26;
    ImagePickerTile& tile = AddTile(grid);
    SceneObject& face = FaceOf(*tile.button);
    tile.caption = AddFileName(face, kCaption.Sized(13), anchor::kCenter);
    tile.caption->GetRect().AlongBottom(kCaptionHeight, 0, kSmall);

    SceneObject& frame = face.CreateRect("Frame");
    frame.GetRect().Fill({kTiny, kCaptionHeight, kTiny, kTiny});
    tile.thumbnail = AddPanel(frame, "Thumbnail", kWhite, kControlRadius - kTiny);
    tile.thumbnail->fit = ImageFit::Cover;
    // Thumbnail and broken-image mark fill the same frame and both start hidden, so a new tile
    // shows its plate and caption until one of them is switched on.
    tile.thumbnail->Owner().SetActive(false);
    tile.unreadableMark = AddIcon(frame, "broken_image", 48, kMutedInk).Owner();
    tile.unreadableMark->SetActive(false);
    return tile.Owner();
}

SceneObject& AddGrid(SceneObject& column, std::string name, int columns, Vec2 cellShape) {
    auto& grid = column.CreateRect(std::move(name)).Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellShape;
    grid.spacing = Vec2{kSmall};
    return grid.Owner();
}

SceneObject& AddEmptyState(SceneObject& column) {
    SceneObject& empty = column.CreateRect("NoPictures");
    // The parts stack inside these 250 units: icon from 48 to 128, heading from 140 to 172, advice
    // from 174 to 230.
    empty.GetRect().AlongTop(250);
    AddIcon(empty, "photo_library", 72, kTeal).GetRect().Place(anchor::kTop, {0, -48}, {80, 80});
    AddLabel(empty, "Heading", "No photos in here", kHeading).GetRect().AlongTop(32, 140);
    AddLabel(empty, "Advice", "Try another folder.", kBody.In(kMutedInk)).GetRect().AlongTop(56, 174, kHuge);
    return empty;
}

void AddHeader(SceneObject& card, ImagePickerSheet& sheet) {
    sheet.defaultTitle = "Choose a photo";
    sheet.title = AddLabel(card, "Title", "", kCardTitle);
    // The same inset on both sides keeps the title in the middle and out of the corners.
    sheet.title->GetRect().AlongTop(kTitleHeight, 0, kTitleHeight);
    AddCloseButton(card).onClick.Subscribe(sheet, &ImagePickerSheet::Cancel);

    SceneObject& bar = card.CreateRect("FolderBar");
    bar.GetRect().AlongTop(kFolderBarHeight, kTitleHeight, kMedium);
    sheet.upButton = AddIconButton(bar, "Up", "arrow_upward", kSecondaryButton, 46);
    sheet.upButton->GetRect().Place(anchor::kLeft, {kTiny, 0}, {46, 46});
    sheet.upButton->onClick.Subscribe(sheet, &ImagePickerSheet::GoUp);
    sheet.folderName = AddFileName(bar, kHeading, anchor::kLeft);
    sheet.folderName->GetRect().Fill({.left = 64});
}

void AddList(SceneObject& card, ImagePickerSheet& sheet) {
    sheet.list = AddScrollView(card, "Files");
    sheet.list->GetRect().Fill({.bottom = kFooterHeight, .top = kTitleHeight + kFolderBarHeight + kSmall});
    SceneObject& content = sheet.list->content->Owner();
    auto& column = content.Add<VerticalLayout>();
    // The column grows with its children, so the scrolling range follows the number of tiles.
    column.fitContent = true;
    column.spacing = kMedium;
    column.padding = {.left = kMedium, .right = kMedium};

    // The order of these three calls is the order down the column: folders, pictures, then the
    // notice for a folder without any.
    sheet.folderGrid = AddGrid(content, "Folders", 2, {220, 54});
    sheet.pictureGrid = AddGrid(content, "Pictures", 3, {140, 162});
    sheet.noPictures = AddEmptyState(content);
    sheet.folderTemplate = BuildFolderTile;
    sheet.pictureTemplate = BuildPictureTile;
}

} // namespace

void BuildImagePickerOverlay(MainScene& scene) {
    // The controller is an object apart from the overlay, so it does not depend on the sheet being
    // active.
    auto& sheet = scene.AddController<ImagePickerSheet>("ImagePickerController");
    sheet.sheet = AddScrim(AddOverlay("ImagePickerOverlay", sorting::kDeviceSheets), "ImagePicker");
    SceneObject& card = AddCard(AddScaledArea(*sheet.sheet), "Card");
    card.GetRect().Fill({kMedium, kHuge, kMedium, kHuge});

    AddHeader(card, sheet);
    AddList(card, sheet);
    AddLabel(card, "DropHint", "You can also drop a photo on this window", kCaption)
        .GetRect()
        .AlongBottom(kFooterHeight);
}

} // namespace scenes
