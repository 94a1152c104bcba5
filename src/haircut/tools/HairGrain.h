#pragma once

#include "engine/graphics/Texture.h"

/// The pattern of strands in a picture of hair: how far each pixel stands out, lighter or darker, from the
/// hair as a whole. Being relative, it is as clear in black or white hair as in any other.
class HairGrain {
public:
    /// `picture` is ARGB32.
    explicit HairGrain(const engine::Texture& picture);

    engine::Vec2i Size() const { return size; }

    // Both make `detail` a brush detail that lies over the picture pixel for pixel.

    /// For colouring `hair`, which has this size: dye takes only where there is hair now, in the strands'
    /// shades.
    void MakeDyeDetail(const engine::Texture& hair, engine::Texture& detail) const;
    /// For cutting: the dark between the strands gives way first, which leaves ends instead of an edge.
    void MakeCutDetail(engine::Texture& detail) const;

private:
    engine::Vec2i size;
    /// 128 is the average, and also stands where there is no hair.
    std::vector<std::uint8_t> levels;
};
