#pragma once

#include "engine/scene/SceneObject.h"

namespace painting {

class Vexl_Point;

/// Layer 2 is for things that rays should pass through.
inline constexpr engine::LayerMask kRaycastLayers = ~(1 << 2);

/// The scene searches that give the first hit along a ray.
enum class RaySearch { RaycastNearest, BetweenNearest, BetweenNearestRaycast };

/// Runs that search, with the cutout test on. Null for no hit, or for a value that names no search.
Vexl_Point* FindAlongRay(RaySearch search, const engine::Ray& ray, float maxDistance,
                         engine::LayerMask layerMask);

} // namespace painting
