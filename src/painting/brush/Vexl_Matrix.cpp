/*
 * Rotates, multiplies and inverts 2D transforms, with glm's 3x3 matrices doing the last two. Both
 * types store by columns, so the conversions copy the nine values in the order of their
 * declaration.
 */
#include "painting/brush/Vexl_Matrix.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace painting {
namespace {

glm::mat3 ToGlm(const Vexl_Matrix& m) {
    return {m.m00, m.m10, m.m20, m.m01, m.m11, m.m21, m.m02, m.m12, m.m22};
}

Vexl_Matrix FromGlm(const glm::mat3& m) {
    return {m[0].x, m[0].y, m[0].z, m[1].x, m[1].y, m[1].z, m[2].x, m[2].y, m[2].z};
}

} // namespace

Vexl_Matrix Vexl_Matrix::Rotation(float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // A quarter turn takes (1, 0) to (0, -1), which is clockwise when y points up.
    return {.m00 = cosine, .m10 = -sine, .m01 = sine, .m11 = cosine};
}

Vexl_Matrix Vexl_Matrix::operator*(const Vexl_Matrix& rhs) const {
    return FromGlm(ToGlm(*this) * ToGlm(rhs));
}

Vexl_Matrix Vexl_Matrix::Inverse() const {
    const glm::mat3 matrix = ToGlm(*this);
    // The inverse divides by the determinant, so a flattened matrix, such as a scaling by 0, must
    // not reach it.
    return glm::determinant(matrix) == 0 ? Identity() : FromGlm(glm::inverse(matrix));
}

engine::Mat4 Vexl_Matrix::Matrix4x4() const {
    return engine::Mat4{ToGlm(*this)};
}

} // namespace painting
