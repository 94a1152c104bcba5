/*
 * Fills pooled points from two kinds of hit, a physics raycast and a search result, and copies
 * them or gives them back. The raycast's position and normal are stored as they come, while the
 * result's pass through the given transform first. Both fillers and the copier take their point
 * from one pool through the bare `Spawn`.
 */
#include "painting/Vexl_Point.h"

#include "engine/physics/Collider.h"
#include "painting/Vexl_Helper.h"
#include "painting/Vexl_Paintable.h"
#include "painting/tree/Vexl_Result.h"
#include "platform/log/Log.h"

namespace painting {
namespace {

void WarnIfWithoutCoords(const engine::Collider& collider) {
    const auto* meshCollider = dynamic_cast<const engine::MeshCollider*>(&collider);
    if (!meshCollider)
        platform::LogWarning(
            "A {} stores no texture coordinates. Paint through a mesh collider, or use another search.",
            collider.TypeName());
    else if (meshCollider->convex)
        platform::LogWarning("A convex mesh collider stores no texture coordinates. Turn its convexity off.");
}

} // namespace

Pool<Vexl_Point> Vexl_Point::pool;

Vexl_Point* Vexl_Point::Spawn() {
    return pool.Take();
}

Vexl_Point* Vexl_Point::Spawn(const engine::RaycastHit& hit, float maxDistance, Vexl_Paintable* paintable) {
    engine::Collider& collider = *hit.collider;
    if (paintable)
        WarnIfWithoutCoords(collider);
    // A pooled point still holds its former hit, so all seven fields are set here and in the
    // overload below. A new field needs a line in both.
    Vexl_Point* point = Spawn();
    point->Position = hit.point;
    point->Normal = hit.normal;
    point->UV1 = hit.uv;
    point->UV2 = hit.uv2;
    point->Distance01 = Vexl_Helper::Divide(hit.distance, maxDistance);
    point->SceneObject = collider.Owner();
    point->Paintable = paintable;
    return point;
}

Vexl_Point* Vexl_Point::Spawn(const Vexl_Result& result, const engine::Transform& transform,
                              engine::SceneObject* object, Vexl_Paintable* paintable) {
    Vexl_Point* point = Spawn();
    point->Position = transform.TransformPoint(result.Point());
    point->Normal = transform.TransformDirection(result.Triangle->Normal());
    point->UV1 = result.UV1();
    point->UV2 = result.UV2();
    point->Distance01 = result.Distance01;
    point->SceneObject = object;
    point->Paintable = paintable;
    return point;
}

Vexl_Point* Vexl_Point::Spawn(const Vexl_Point& other) {
    Vexl_Point* point = Spawn();
    *point = other;
    return point;
}

// The count is read once, and appending leaves the lower indices alone, so a list given as both
// arguments is doubled and no more: [a, b] becomes [a, b, b, a].
void Vexl_Point::SpawnPoints(std::vector<Vexl_Point*>& points, const std::vector<Vexl_Point*>& others) {
    // By index, since the two may be one list.
    for (std::size_t i = others.size(); i-- > 0;)
        points.push_back(Spawn(*others[i]));
}

Vexl_Point* Vexl_Point::Despawn(Vexl_Point* point) {
    pool.GiveBack(point);
    return nullptr;
}

engine::Vec3 Vexl_Point::GetPoint(float offset) const {
    // Dividing by the length makes `offset` a world distance: with a normal of (0, 0, 2), an
    // offset of 1 moves the position by 1, not 2.
    return Position + Normal * Vexl_Helper::Divide(offset, glm::length(Normal));
}

} // namespace painting
