#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

#include <filesystem>

/// Keeps the result page's chosen picture: in the game's own gallery, or in the device's photo album.
class SaveImages : public engine::Component {
public:
    /// Stands in file names between the kind of picture and the time.
    static constexpr const char* kCurrentCharacterKey = "CurrentCharacter";

    /// The designs folder.
    static inline std::filesystem::path savePath;

    /// The haircut controller's own two textures, and so always the latest pictures.
    engine::TexturePtr BeforeAfter, FourSides;
    /// As stored at the last save.
    std::string CurrentCharacter;
    bool IsFourSide = false;

    void SaveImageToGame() { SaveImage(); }
    void SaveImage();
    /// Encodes in one frame and writes in the next. A second save within a second replaces the first.
    engine::Routine SaveDesignAsJpg(engine::TexturePtr texture, std::filesystem::path directory,
                                    std::string prefix);

    /// These two copy to the photo album. Neither shows an advertisement.
    void SaveImageToGalleryWithAd() { SaveImageToGallery(); }
    void SaveImageToGallery();

protected:
    void OnStart() override;

private:
    const engine::TexturePtr& ChosenTexture() const { return IsFourSide ? FourSides : BeforeAfter; }
    std::string ChosenPrefix() const;
};
