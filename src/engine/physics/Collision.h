#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace engine {

/// Where another object, or a particle, touches; in world space.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
};

struct Collision {
    Vec3 relativeVelocity;
    std::span<const ContactPoint> contacts;
};

/// For components. The engine detects no 3D collisions: whoever knows of one raises it.
class CollisionHandler {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    /// One contact for each particle.
    virtual void OnParticleCollision(std::span<const ContactPoint>) {}

protected:
    ~CollisionHandler() = default;
};

/// These tell every live handler on the object.
void RaiseCollisionEnter(const SceneObject& object, const Collision& collision);
void RaiseCollisionStay(const SceneObject& object, const Collision& collision);
void RaiseParticleCollision(const SceneObject& object, std::span<const ContactPoint> contacts);

} // namespace engine
