/*
 * Works out world placement by climbing from an object through its parents to the root, and turns
 * world values back into local ones by undoing each parent. Nothing is cached, so every world read
 * costs one step per ancestor. The position is read through the virtual `LocalPosition`, never
 * from the field, so that a subclass can derive it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Transform* Transform::Parent() const {
    return owner.Parent() ? &owner.Parent()->GetTransform() : nullptr;
}

Vec3 Transform::Position() const {
    return Parent() ? Parent()->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation = Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation;
}

Vec3 Transform::WorldScale() const {
    return Parent() ? Parent()->WorldScale() * localScale : localScale;
}

void Transform::Translate(Vec3 distance) {
    SetPosition(Position() + TransformDirection(distance));
}

void Transform::Rotate(Vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; normalising keeps rounding
    // errors from piling up.
    localRotation = glm::normalize(localRotation * EulerRotation(eulerDegrees));
}

Mat4 Transform::LocalToParent() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    // Scaling the columns equals rotation times scale, so scale acts first.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= localScale[axis];
    matrix[3] = Vec4{LocalPosition(), 1};
    return matrix;
}

Mat4 Transform::LocalToWorld() const {
    return Parent() ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
}

Mat4 Transform::WorldToLocal() const {
    return glm::affineInverse(LocalToWorld());
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, rotate, then move: (1, 0, 0) with scale 2, a quarter turn about z and position (5, 0,
    // 0) becomes (5, 2, 0).
    const Vec3 inParent = LocalPosition() + localRotation * (local * localScale);
    return Parent() ? Parent()->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undone in the opposite order, outermost parent first. The conjugate is the inverse only
    // while the rotation has unit length.
    const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(localRotation) * (inParent - LocalPosition());
    // A flattened axis has no inverse; 0 keeps the other axes usable.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    return local;
}

Vec3 Transform::TransformDirection(Vec3 local) const {
    return Rotation() * local;
}

} // namespace engine
