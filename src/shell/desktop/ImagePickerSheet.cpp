/*
 * Keeps the sheet in step with the desktop picker by polling it each frame. A changed revision
 * rebuilds the folder view, and tiles are then added in batches as the list nears its end. Taps go
 * to the picker, and their effect comes back through a later poll. Picture tiles also join a queue
 * that a single routine empties while it loads thumbnails.
 */
#include "shell/desktop/ImagePickerSheet.h"

#include "engine/Application.h"
#include "engine/assets/Photo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/picker/DesktopImagePicker.h"

using namespace engine;

namespace {

constexpr int kThumbnailSide = 288;
constexpr std::size_t kTilesEachFrame = 24;
/// More tiles are made while less than this of the list is left to scroll.
constexpr float kLookAhead = 600;

} // namespace

void ImagePickerSheet::OnCreate() {
    sheet->SetActive(false);
    picker = platform::DesktopImagePicker::Current();
    // OnFrame uses `picker` unchecked, so the component must stay disabled when there is none.
    SetEnabled(picker != nullptr);
    if (picker)
        Application::OnFileDropped().Subscribe(*this,
                                               [this](const std::string& file) { picker->Choose(file); });
}

void ImagePickerSheet::GoUp() {
    picker->GoUp();
}

void ImagePickerSheet::Cancel() {
    picker->Cancel();
}

void ImagePickerSheet::OnFrame() {
    sheet->SetActive(picker->IsOpen());
    if (!picker->IsOpen()) {
        Clear();
        return;
    }
    // `std::exchange` stores the new revision and returns the old one, so a change is handled
    // once. After a close and reopen under the same revision, the tiles return through the
    // `tilesMade == 0` test below.
    if (std::exchange(shownRevision, picker->Revision()) != picker->Revision())
        ShowFolder();
    if (tilesMade == 0 || list->Range() - list->Offset() < kLookAhead)
        AddMoreTiles();
    if (!awaitingThumbnail.empty() && !thumbnailLoader.IsRunning())
        thumbnailLoader = StartRoutine(LoadThumbnails());
}

void ImagePickerSheet::Clear() {
    tilesMade = 0;
    awaitingThumbnail.clear();
    for (const SceneObject* grid : {folderGrid.Get(), pictureGrid.Get()}) {
        for (SceneObject* tile : grid->Children()) {
            tile->SetActive(false);
            tile->Destroy();
        }
    }
}

void ImagePickerSheet::ShowFolder() {
    Clear();
    const auto& contents = picker->Contents();
    title->text = picker->Title().empty() ? defaultTitle : picker->Title();
    // At the top the whole path is shown, since a root such as `/` has no filename.
    folderName->text = (picker->CanGoUp() ? contents.folder.filename() : contents.folder).string();
    upButton->interactable = picker->CanGoUp();
    folderGrid->SetActive(!contents.folders.empty());
    noPictures->SetActive(contents.pictures.empty());
    list->ScrollTo(0);
}

void ImagePickerSheet::AddMoreTiles() {
    const auto& [folder, folders, pictures] = picker->Contents();
    // With 10 folders and 30 pictures, the first pass makes 10 folder tiles and 14 picture tiles,
    // and the second stops at 40.
    const std::size_t end = std::min(tilesMade + kTilesEachFrame, folders.size() + pictures.size());
    for (; tilesMade < end; ++tilesMade) {
        if (tilesMade < folders.size()) {
            auto& tile = AddTile(folderTemplate, *folderGrid, folders[tilesMade]);
            tile.button->onClick.Subscribe(*this, [this, path = tile.path] { picker->Browse(path); });
        } else {
            auto& tile = AddTile(pictureTemplate, *pictureGrid, pictures[tilesMade - folders.size()]);
            tile.button->onClick.Subscribe(*this, [this, path = tile.path] { picker->Choose(path); });
            awaitingThumbnail.emplace_back(tile);
        }
    }
}

ImagePickerTile& ImagePickerSheet::AddTile(const Template& recipe, SceneObject& grid,
                                           const std::filesystem::path& path) {
    auto& tile = *Instantiate(recipe, &grid).Get<ImagePickerTile>();
    tile.path = path;
    tile.caption->text = tile.Owner().name = path.filename().string();
    return tile;
}

// One at a time, whatever the player does meanwhile: a photo is huge until it has been scaled down.
Routine ImagePickerSheet::LoadThumbnails() {
    while (!awaitingThumbnail.empty()) {
        // Clear empties this queue whenever it destroys tiles, so a queued handle is still live
        // here. It can die during the wait below, hence the test afterwards.
        const Handle<ImagePickerTile> tile = awaitingThumbnail.front();
        awaitingThumbnail.pop_front();
        const TextureLoad load = LoadPhotoAsync(tile->path, kThumbnailSide);
        co_await load;
        if (tile) {
            tile->thumbnail->sprite = load->result;
            (load->result ? tile->thumbnail->Owner() : *tile->unreadableMark).SetActive(true);
        }
    }
}
