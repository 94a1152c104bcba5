#pragma once

#include "engine/graphics/Texture.h"

namespace painting {

/// A texture's pixels at one moment. It does not keep the texture alive.
class Vexl_UndoState {
public:
    explicit Vexl_UndoState(const engine::TexturePtr& texture);

    std::weak_ptr<engine::Texture> Texture;
    int Width = 0;
    int Height = 0;
    std::vector<engine::Color32> Pixels;

    /// Puts the size and the pixels back, and applies them.
    void Perform() const;
};

} // namespace painting
