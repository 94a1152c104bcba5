#pragma once

#include "engine/Math.h"

namespace painting {

/// A 2D affine transform, stored by columns; the digits give the row, then the column.
struct Vexl_Matrix {
    float m00 = 1, m10 = 0, m20 = 0;
    float m01 = 0, m11 = 1, m21 = 0;
    float m02 = 0, m12 = 0, m22 = 1;

    static Vexl_Matrix Identity() { return {}; }
    static Vexl_Matrix Translation(float x, float y) { return {.m02 = x, .m12 = y}; }
    static Vexl_Matrix Scaling(float x, float y) { return {.m00 = x, .m11 = y}; }
    /// Clockwise.
    static Vexl_Matrix Rotation(float radians);

    /// `rhs` is applied to a point first.
    Vexl_Matrix operator*(const Vexl_Matrix& rhs) const;
    /// The identity when there is no inverse.
    Vexl_Matrix Inverse() const;
    /// This matrix as the upper-left block of the identity.
    engine::Mat4 Matrix4x4() const;

    engine::Vec2 MultiplyPoint(engine::Vec2 v) const { return MultiplyPoint(v.x, v.y); }
    engine::Vec2 MultiplyPoint(float x, float y) const {
        return {m02 + (m00 * x + m01 * y), m12 + (m10 * x + m11 * y)};
    }

    bool operator==(const Vexl_Matrix&) const = default;
};

} // namespace painting
