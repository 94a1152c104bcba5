#pragma once

#include "engine/physics/Physics.h"
#include "painting/Vexl_CoordType.h"
#include "painting/canvas/Vexl_Texture.h"

namespace painting {

class Vexl_Result;

/// Lets searches pass through the transparent parts of its object's texture.
class Vexl_Cutout : public engine::Component {
public:
    Vexl_Texture MaterialTexture;
    Vexl_CoordType Coord = Vexl_CoordType::UV1;
    /// Editor data only: the solidity test keeps to an alpha above 0.5 whatever this says.
    float Cutoff = 0.5f;

    /// Call after putting another texture object into the material.
    void UpdateTexture();

    /// Without a texture, everything is solid.
    bool Solid(engine::Vec2 uv);
    bool Solid(const engine::RaycastHit& hit);
    bool Solid(const Vexl_Result& result);

private:
    bool SolidAtEither(engine::Vec2 uv1, engine::Vec2 uv2);

    engine::TexturePtr texture;
};

} // namespace painting
