#pragma once

#include "engine/assets/Assets.h"

#include <deque>

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
} // namespace engine

namespace platform {
class DesktopImagePicker;
}

/// A folder or a picture in the picker.
class ImagePickerTile : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> caption;
    /// A picture's tile shows one of these two, once its file has been tried.
    engine::Handle<engine::Image> thumbnail;
    engine::Handle<engine::SceneObject> unreadableMark;

    std::filesystem::path path;
};

/// Shows the desktop's image picker while it is open, and passes on taps and dropped files. With any other
/// back end it does nothing.
class ImagePickerSheet : public engine::Component {
public:
    engine::Handle<engine::SceneObject> sheet;
    engine::Handle<engine::Text> title, folderName;
    std::string defaultTitle;
    engine::Handle<engine::Button> upButton;
    engine::Handle<engine::ScrollView> list;
    engine::Handle<engine::SceneObject> folderGrid, pictureGrid, noPictures;
    /// Each builds an object with an `ImagePickerTile`.
    engine::Template folderTemplate, pictureTemplate;

    void GoUp();
    void Cancel();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Clear();
    void ShowFolder();
    void AddMoreTiles();
    ImagePickerTile& AddTile(const engine::Template& recipe, engine::SceneObject& grid,
                             const std::filesystem::path& path);
    engine::Routine LoadThumbnails();

    platform::DesktopImagePicker* picker = nullptr;
    int shownRevision = 0;
    /// Folders count first. A long list only gets its tiles as it is scrolled.
    std::size_t tilesMade = 0;
    std::deque<engine::Handle<ImagePickerTile>> awaitingThumbnail;
    engine::RoutineHandle thumbnailLoader;
};
