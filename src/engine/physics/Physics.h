#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace engine {

class Collider;

/// In world space.
struct RaycastHit {
    Vec3 point;
    /// Of unit length, on the side from which the ray came.
    Vec3 normal;
    float distance = 0;
    /// Zero unless the collider is a mesh collider that is not convex.
    Vec2 uv;
    Vec2 uv2;
    Handle<Collider> collider;
};

/// Queries of the live 3D colliders. Nothing in 3D is simulated.
class Physics {
public:
    /// Writes the first hit on each collider into `hits`, in no order and as far as there is room, and gives
    /// their number. `direction` may be of any length but 0.
    static std::size_t Raycast(Vec3 origin, Vec3 direction, std::span<RaycastHit> hits, float maxDistance,
                               LayerMask layerMask = kAllLayers);
};

} // namespace engine
