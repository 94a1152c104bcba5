#pragma once

#include "painting/brush/Stamp.h"

namespace painting {

/// A brush's shape as the pixels under an unturned stamp see it. The stamps of a stroke differ only by whole
/// pixels, so one sampling serves them all.
class SampledShape {
public:
    /// False for a stamp that is turned, mirrored, or too large to be worth keeping.
    static bool Suits(const Stamp& stamp);

    /// Follows the samples to a stamp that suits them. True when they had to be taken anew.
    bool MoveTo(const Stamp& stamp);

    /// The canvas pixels for which there are samples; they may reach past the canvas.
    const engine::PixelRect& Area() const { return area; }
    /// Row by row; white for a brush without a shape.
    std::span<const engine::Color> Samples() const { return samples; }
    /// The place in `Samples` of a canvas pixel within `Area`.
    std::size_t IndexOf(int x, int y) const { return (y - area.y) * area.width + (x - area.x); }

private:
    bool IsSampleOf(const engine::TexturePtr& texture) const;

    engine::PixelRect area;
    std::vector<engine::Color> samples;

    // What the samples were taken from. The weak reference tells a texture from a later one at its address.
    std::weak_ptr<engine::Texture> shape;
    bool hadShape = false;
    std::uint64_t revision = 0;
    engine::WrapMode wrap{};
    engine::Vec2 size;
    /// How far the stamp's corner lies from that of `area`, in pixels.
    engine::Vec2 phase;
};

} // namespace painting
