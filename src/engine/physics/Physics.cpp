/*
 * Asks the colliders in the layer mask one after another and stores their hits in the caller's
 * span until it is full.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"

namespace engine {

std::size_t Physics::Raycast(Vec3 origin, Vec3 direction, std::span<RaycastHit> hits, float maxDistance,
                             LayerMask layerMask) {
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused as well as zero.
    if (!(length > 0))
        return 0;
    const Ray ray{origin, direction / length};
    std::size_t count = 0;
    for (Collider* collider : Collider::All())
        if (count < hits.size() && IsInMask(collider->Owner().layer, layerMask))
            if (auto hit = collider->Raycast(ray, maxDistance))
                hits[count++] = std::move(*hit);
    return count;
}

} // namespace engine
