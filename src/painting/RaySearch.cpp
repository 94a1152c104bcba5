/*
 * Maps each `RaySearch` value to the matching static search of `Vexl_Paintable` and passes its
 * result on unchanged.
 */
#include "painting/RaySearch.h"

#include "painting/Vexl_Paintable.h"

namespace painting {

Vexl_Point* FindAlongRay(RaySearch search, const engine::Ray& ray, float maxDistance,
                         engine::LayerMask layerMask) {
    switch (search) {
    case RaySearch::RaycastNearest:
        return Vexl_Paintable::SceneFindRaycastNearest(ray.origin, ray.direction, maxDistance, layerMask);
    case RaySearch::BetweenNearest:
        // The two "between" searches take end points, not a direction and a length, so the ray is
        // cut at `maxDistance` first.
        return Vexl_Paintable::SceneFindBetweenNearest(ray.origin, ray.PointAt(maxDistance), layerMask);
    case RaySearch::BetweenNearestRaycast:
        return Vexl_Paintable::SceneFindBetweenNearestRaycast(ray.origin, ray.PointAt(maxDistance),
                                                              layerMask);
    }
    return nullptr;
}

} // namespace painting
