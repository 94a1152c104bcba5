#pragma once

#include "engine/scene/Handle.h"
#include "painting/Pool.h"
#include "painting/Vexl_CoordType.h"

namespace engine {
class SceneObject;
class Transform;
struct RaycastHit;
} // namespace engine

namespace painting {

class Vexl_Paintable;
class Vexl_Result;

/// A hit of a scene search. It holds that hit until the next search, and another one after it; to keep a hit,
/// spawn a copy. Points exist only in the pool, so a pointer to one never dangles.
class Vexl_Point {
public:
    /// Both in world space. The normal need not be of unit length.
    engine::Vec3 Position;
    engine::Vec3 Normal;
    engine::Vec2 UV1;
    engine::Vec2 UV2;
    /// How far away the hit is, as a fraction of the distance searched.
    float Distance01 = 0;
    engine::Handle<engine::SceneObject> SceneObject;
    /// Empty for a hit on a plain collider.
    engine::Handle<Vexl_Paintable> Paintable;

    /// The points of the last scene search.
    static inline std::vector<Vexl_Point*> TempPoints;

    /// The fields keep whatever they last held.
    static Vexl_Point* Spawn();
    /// Warns when `paintable` is set and the collider has no texture coordinates to report.
    static Vexl_Point* Spawn(const engine::RaycastHit& hit, float maxDistance, Vexl_Paintable* paintable);
    static Vexl_Point* Spawn(const Vexl_Result& result, const engine::Transform& transform,
                             engine::SceneObject* object, Vexl_Paintable* paintable);
    static Vexl_Point* Spawn(const Vexl_Point& other);
    /// Appends copies of `others`, from the last to the first.
    static void SpawnPoints(std::vector<Vexl_Point*>& points, const std::vector<Vexl_Point*>& others);

    /// Gives null, for the caller's pointer.
    static Vexl_Point* Despawn(Vexl_Point* point);
    static void DespawnPoints(std::vector<Vexl_Point*>& points) { DespawnAll(points); }
    static void DespawnTempPoints() { DespawnPoints(TempPoints); }

    engine::Vec2 GetUV(Vexl_CoordType coord) const { return ChooseUV(coord, UV1, UV2); }
    /// The position moved along the normal.
    engine::Vec3 GetPoint(float offset) const;

private:
    friend class Pool<Vexl_Point>;
    Vexl_Point() = default;
    Vexl_Point(const Vexl_Point&) = delete;
    Vexl_Point& operator=(const Vexl_Point&) = default;

    static Pool<Vexl_Point> pool;
};

} // namespace painting
