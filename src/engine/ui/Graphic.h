#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

namespace engine {

/// A drawable that fills a layout rectangle.
class Graphic : public Drawable {
public:
    Color color = Color::White();
    /// Optional; its main colour multiplies `color`.
    MaterialPtr material;
    /// Whether the pointer stops at this graphic, even a transparent one. Off unless asked for.
    bool takesPointer = false;

protected:
    Color Tint() const { return material ? color * material->GetColor() : color; }
};

} // namespace engine
