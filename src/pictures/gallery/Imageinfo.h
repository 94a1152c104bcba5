#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace engine {
class Image;
}

/// One saved design in the gallery. None of its operations shows an advertisement.
class Imageinfo : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    std::filesystem::path ImagePath;
    bool IsFourSide = false;

    /// These two copy the file to the photo album.
    void SaveToGalleryWithAd() { SaveToGallery(); }
    void SaveToGallery();
    void ShareWithAd() { Share(); }
    void Share();

private:
    bool HasFile() const;
};
