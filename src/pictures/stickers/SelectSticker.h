#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
}

/// The list of stickers, and the ones that have been placed.
class SelectSticker : public engine::Component {
public:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;

    /// The first one that starts.
    static inline engine::Handle<SelectSticker> instance;

    /// Both by sticker number.
    std::vector<engine::Handle<engine::Image>> StickerImages;
    Objects StickerButton;
    /// Builds an object with an image and a `StickerSystem`.
    engine::Template StickerHolder;
    engine::Handle<engine::SceneObject> StickerHolderParent;
    /// The list. Stickers can be moved only while it is shown.
    engine::Handle<engine::SceneObject> StickerScroll;
    int Coins = 0;
    /// In the order of placing, each tagged with the name of its side. A binned one leaves an empty handle.
    Objects AllTattoo;

    /// Places that sticker just above its button, on the side that is shown. It costs nothing.
    void SelectTatto(int ImageNumber);
    /// Removes every placed sticker.
    void DeleteSticker();
    static Objects AddObjectToArray(Objects array, engine::SceneObject& obj);
    /// Reads the stored balance into `Coins` and the haircut screen's counter.
    void ShowCoins();

protected:
    void OnStart() override;
    void OnFrame() override;
};
