#include "painting/canvas/Vexl_Cutout.h"

#include "painting/tree/Vexl_Result.h"

namespace painting {
namespace {

/// A texel must be more opaque than this to stop a search. `Vexl_Cutout::Cutoff` is kept for the editor, and
/// does not change it.
constexpr float kSolidAlpha = 0.5f;

} // namespace

void Vexl_Cutout::UpdateTexture() {
    texture = MaterialTexture.FindTexture(&Owner());
}

bool Vexl_Cutout::Solid(engine::Vec2 uv) {
    if (!texture)
        UpdateTexture();
    return !texture || texture->SampleBilinear(uv).a > kSolidAlpha;
}

bool Vexl_Cutout::Solid(const engine::RaycastHit& hit) {
    return SolidAtEither(hit.uv, hit.uv2);
}

bool Vexl_Cutout::Solid(const Vexl_Result& result) {
    return SolidAtEither(result.UV1(), result.UV2());
}

bool Vexl_Cutout::SolidAtEither(engine::Vec2 uv1, engine::Vec2 uv2) {
    return Coord == Vexl_CoordType::UV1 ? Solid(uv1) : Coord != Vexl_CoordType::UV2 || Solid(uv2);
}

} // namespace painting
