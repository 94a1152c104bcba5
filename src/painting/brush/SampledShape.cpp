/*
 * Keeps a brush's shape sampled at the pixels under an unturned stamp. `Suits` has to pass first,
 * since `MoveTo` reads only the scale and offset of the matrix. `MoveTo` returns whether it
 * sampled anew, which tells the caller to rebuild what it derived from the samples.
 */
#include "painting/brush/SampledShape.h"

#include <cmath>

namespace painting {

using engine::Vec2;

namespace {

constexpr float kLargestSide = 512;
/// Far enough out for any canvas, and near enough for an int.
constexpr float kFarthestCorner = 2 * engine::Texture::kLargestSide;
/// Equal stamps at different places differ in phase by a float's rounding.
constexpr float kPhaseTolerance = 1.f / 4096;

} // namespace

bool SampledShape::Suits(const Stamp& stamp) {
    const auto suitsAxis = [](float corner, float side) {
        return std::abs(corner) < kFarthestCorner && side > 0 && side <= kLargestSide;
    };
    const Vexl_Matrix& m = stamp.matrix;
    return m.m01 == 0 && m.m10 == 0 && m.m20 == 0 && m.m21 == 0 && m.m22 == 1 && suitsAxis(m.m02, m.m00) &&
           suitsAxis(m.m12, m.m11);
}

bool SampledShape::IsSampleOf(const engine::TexturePtr& texture) const {
    if (!texture)
        return !hadShape;
    // An expired reference locks to null, which never equals the texture at hand.
    return shape.lock() == texture && texture->Revision() == revision && !texture->HasUnappliedChanges() &&
           texture->wrap == wrap;
}

bool SampledShape::MoveTo(const Stamp& stamp) {
    const Vec2 newSize{stamp.matrix.m00, stamp.matrix.m11};
    const Vec2 corner{stamp.matrix.m02, stamp.matrix.m12};
    const Vec2 origin = glm::floor(corner);
    const Vec2 drift = glm::abs(corner - origin - phase);
    // The extra pixel leaves room for any phase.
    const engine::Vec2i extent = glm::ceil(newSize) + 1.f;
    // The area moves even when the samples are kept. A corner going from 10.25 to 13.25 keeps its
    // phase of 0.25, so only the origin changes, from 10 to 13.
    area = {static_cast<int>(origin.x), static_cast<int>(origin.y), extent.x, extent.y};
    if (newSize == size && drift.x <= kPhaseTolerance && drift.y <= kPhaseTolerance &&
        IsSampleOf(stamp.shape))
        return false;

    size = newSize;
    phase = corner - origin;
    shape = stamp.shape;
    hadShape = stamp.shape != nullptr;
    samples.assign(static_cast<std::size_t>(area.width) * area.height, engine::Color::White());
    if (stamp.shape) {
        revision = stamp.shape->Revision();
        wrap = stamp.shape->wrap;
        // Pixel 1 with a phase of 0.25 and a size of 4 samples at 0.75 / 4 = 0.1875.
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                samples[y * area.width + x] = stamp.shape->SampleBilinear((Vec2{x, y} - phase) / size);
    }
    return true;
}

} // namespace painting
