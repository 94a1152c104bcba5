#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

/// A texture, or a part of one, as an image shows it.
struct Sprite {
    Sprite() = default;
    Sprite(TexturePtr texture, Rect part = {}, Insets border = {})
        : texture(std::move(texture)), part(part), border(border) {}

    TexturePtr texture;
    /// In pixels. Empty stands for the whole texture, whatever size it has by then.
    Rect part;
    /// The rim, in pixels, that a sliced image does not stretch.
    Insets border;

    explicit operator bool() const { return texture != nullptr; }
    Rect Area() const { return part.IsEmpty() && texture ? Rect::Between({0, 0}, texture->Size()) : part; }
};

} // namespace engine
