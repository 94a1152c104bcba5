#pragma once

#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace engine {
class ScrollView;
}

/// The gallery of saved designs, newest first. Its pictures are in memory only while it is open.
class LoadImages : public engine::Component {
public:
    static inline engine::Handle<LoadImages> instance;

    /// Each builds an object with an `Imageinfo`.
    engine::Template BeforeAfterImage, FourSidesImage;
    engine::Handle<engine::SceneObject> GalleryPanal, MainMenuPanal, ImagesParent;
    engine::Handle<engine::ScrollView> list;
    /// Shown while the files are read, and when none of them gave an item.
    engine::Handle<engine::SceneObject> loadingMark, emptyNote;
    std::filesystem::path savePath;

    void InitializePath();
    void OpenGallery();
    /// Makes one item a frame at most, and shows the gallery when all are made.
    engine::Routine LoadSavedImagesRoutine();
    engine::Routine CreateImageItemRoutine(std::filesystem::path path, engine::Template itemTemplate,
                                           bool isFourSide);
    void ClearGalleryItems();
    void BackFromGallery();

protected:
    void OnStart() override;

private:
    void ShowGallery(bool shown);

    engine::RoutineHandle loading;
};
