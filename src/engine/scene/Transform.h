#pragma once

#include "engine/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

class SceneObject;

/// Where an object stands in its parent. World values are worked out on every read, so none goes stale.
class Transform : public Object {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    Vec3 localScale{1};
    Quat localRotation;

    SceneObject& Owner() const { return owner; }
    Transform* Parent() const;

    virtual Vec3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vec3 position) { localPosition = position; }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    /// The product of the local scales up to the root: exact unless a rotation skews the object.
    Vec3 WorldScale() const;

    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }

    /// Moves along the object's own axes, by world units.
    void Translate(Vec3 distance);
    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees);

    Mat4 LocalToParent() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Rotates only; the length is kept.
    Vec3 TransformDirection(Vec3 local) const;

protected:
    Vec3 localPosition;

private:
    SceneObject& owner;
};

} // namespace engine
