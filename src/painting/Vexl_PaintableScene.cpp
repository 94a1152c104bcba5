/*
 * Runs searches over all enabled paintables and paints what they find. Most searches start in
 * `SearchPaintables`, which recycles the previous points, then visits each paintable's tree.
 * Results become pooled points in `Vexl_Point::TempPoints`, so a point or list stays valid only
 * until the next search. Their `Distance01` is a share of the whole search length, which makes
 * hits on differently scaled objects comparable. The `ScenePaint` functions pass the found points
 * on to the paintable that each belongs to.
 */
#include "painting/Vexl_Paintable.h"

#include "engine/physics/Collider.h"
#include "painting/Vexl_Helper.h"
#include "painting/canvas/Vexl_Cutout.h"
#include "painting/tree/Vexl_Tree.h"

#include <ranges>

namespace painting {

using engine::RaycastHit;
using Points = std::vector<Vexl_Point*>;

namespace {

/// Recycles the last search's points, and visits the paintables on those layers, the latest first.
template <class Search>
void SearchPaintables(engine::LayerMask layerMask, Search search) {
    // Happens even when no paintable matches, so that an unsuccessful search leaves an empty list
    // and not the last one's hits.
    Vexl_Point::DespawnTempPoints();
    for (Vexl_Paintable* paintable : std::views::reverse(Vexl_Paintable::AllPaintables))
        if (engine::IsInMask(paintable->Owner().layer, layerMask))
            search(*paintable, *paintable->GetTree());
}

/// Nearest first.
std::span<const RaycastHit> CastRay(engine::Vec3 start, engine::Vec3 direction, float maxDistance,
                                    engine::LayerMask layerMask) {
    const std::size_t count =
        engine::Physics::Raycast(start, direction, Vexl_Helper::RaycastHits, maxDistance, layerMask);
    Vexl_Helper::SortRaycastHits(count);
    // A view into the shared buffer, which the next cast overwrites.
    return {Vexl_Helper::RaycastHits.data(), count};
}

// Being in the list is what gets a point recycled by the next search; one left out would stay in
// use.
Vexl_Point* AddTempPoint(Vexl_Point* point) {
    return Vexl_Point::TempPoints.emplace_back(point);
}

/// Of equally near ones, the last.
Vexl_Point* Nearest(const Points& points) {
    // Walking backwards with a strict comparison keeps the later entry of a tie.
    Vexl_Point* nearest = nullptr;
    for (Vexl_Point* point : std::views::reverse(points))
        if (!nearest || point->Distance01 < nearest->Distance01)
            nearest = point;
    return nearest;
}

void PaintPoint(const Vexl_Brush& brush, Vexl_Point* point, int groupMask) {
    // A ray may end on a collider that is not paintable. Such a point is a valid hit but has
    // nothing to paint.
    if (point && point->Paintable)
        point->Paintable->Paint(brush, point, groupMask);
}

// The index is tested against the current size at every step. If five points are listed and
// painting the last one leaves a list of two, the next index, 3, is out of range and the loop
// ends.
void PaintPoints(const Vexl_Brush& brush, const Points& points, int groupMask) {
    // A hook of the brush may search, and so change the list.
    for (std::size_t i = points.size(); i-- > 0 && i < points.size();)
        PaintPoint(brush, points[i], groupMask);
}

} // namespace

void Vexl_Paintable::AddTempPoints(std::span<Vexl_Result* const> results, bool checkCutout) {
    // The cutout belongs to the object and not to a hit, so one lookup serves all results.
    Vexl_Cutout* cutout = checkCutout ? Owner().Get<Vexl_Cutout>() : nullptr;
    for (const Vexl_Result* result : std::views::reverse(results))
        if (!cutout || cutout->Solid(*result))
            AddTempPoint(Vexl_Point::Spawn(*result, GetTransform(), &Owner(), this));
}

const Points& Vexl_Paintable::SceneFindBetweenAll(Vec3 start, Vec3 end, LayerMask layerMask,
                                                  bool checkCutout) {
    SearchPaintables(layerMask, [&](Vexl_Paintable& paintable, const Vexl_Tree& tree) {
        // Moving both ends into the mesh's space keeps fractions along the segment unchanged, so
        // the results of different objects can be compared without converting them back.
        paintable.AddTempPoints(tree.FindBetweenAll(paintable.ToLocal(start), paintable.ToLocal(end)),
                                checkCutout);
    });
    return Vexl_Point::TempPoints;
}

Vexl_Point* Vexl_Paintable::SceneFindBetweenNearest(Vec3 start, Vec3 end, LayerMask layerMask,
                                                    bool checkCutout) {
    return Nearest(SceneFindBetweenAll(start, end, layerMask, checkCutout));
}

// Colliders of paintables are skipped because their meshes are searched through the trees instead.
// The first other collider shortens the segment, and the search then runs only up to it.
Vexl_Point* Vexl_Paintable::SceneFindBetweenNearestRaycast(Vec3 start, Vec3 end, LayerMask layerMask,
                                                           bool checkCutout) {
    const float length = glm::distance(start, end);
    for (const RaycastHit& hit : CastRay(start, end - start, length, layerMask)) {
        if (hit.collider->Owner().Get<Vexl_Paintable>())
            continue;
        Vexl_Point* point = SceneFindBetweenNearest(start, hit.point, layerMask, checkCutout);
        // `SceneFindBetweenNearest` has already recycled the old points, so the collider's own hit
        // can simply be added.
        if (!point)
            return AddTempPoint(Vexl_Point::Spawn(hit, length, nullptr));
        // The point's fraction refers to the shortened segment and is brought back to the full
        // one. With a length of 10, a collider at 4 and a point halfway to it, 0.5 becomes 0.2.
        point->Distance01 *= hit.distance / length;
        return point;
    }
    return SceneFindBetweenNearest(start, end, layerMask, checkCutout);
}

Vexl_Point* Vexl_Paintable::SceneFindRaycastNearest(Vec3 start, Vec3 direction, float maxDistance,
                                                    LayerMask layerMask, bool checkCutout) {
    // This search does not pass through `SearchPaintables`, so it has to recycle the old points
    // itself.
    Vexl_Point::DespawnTempPoints();
    for (const RaycastHit& hit : CastRay(start, direction, maxDistance, layerMask)) {
        const engine::SceneObject& object = hit.collider->Owner();
        Vexl_Cutout* cutout = checkCutout ? object.Get<Vexl_Cutout>() : nullptr;
        // Hits come nearest first, so a hit that the cutout lets through gives way to the next one
        // behind it.
        if (!cutout || cutout->Solid(hit))
            return AddTempPoint(Vexl_Point::Spawn(hit, maxDistance, object.Get<Vexl_Paintable>()));
    }
    return nullptr;
}

Vexl_Point* Vexl_Paintable::SceneFindNearest(Vec3 position, float maxDistance, LayerMask layerMask) {
    // The share of `maxDistance` within which a paintable must be to beat the best so far.
    float reach = 1;
    Vexl_Point* nearest = nullptr;
    SearchPaintables(layerMask, [&](Vexl_Paintable& paintable, const Vexl_Tree& tree) {
        const Vexl_Result* result =
            tree.FindNearest(paintable.ToLocal(position), paintable.ToLocal(maxDistance * reach));
        if (!result)
            return;
        // The result's distance is a share of the already reduced reach, so the shares multiply.
        // With `maxDistance` 10, a first hit at 0.4 limits the next paintable to 4 units; a hit at
        // 0.5 of that lowers the reach to 0.2, or 2 units.
        reach *= result->Distance01;
        // The beaten point was never put in `TempPoints`, so it must be given back here.
        Vexl_Point::Despawn(nearest);
        nearest = Vexl_Point::Spawn(*result, paintable.GetTransform(), &paintable.Owner(), &paintable);
        // Replaces the share of the reduced reach with the share of the full `maxDistance`.
        nearest->Distance01 = reach;
    });
    // Only the final winner enters the list, which therefore holds one point at most after this
    // search.
    return nearest ? AddTempPoint(nearest) : nullptr;
}

const Points& Vexl_Paintable::SceneFindPerpedicularAll(Vec3 position, float maxDistance, LayerMask layerMask,
                                                       bool checkCutout) {
    SearchPaintables(layerMask, [&](Vexl_Paintable& paintable, const Vexl_Tree& tree) {
        paintable.AddTempPoints(
            tree.FindPerpendicularAll(paintable.ToLocal(position), paintable.ToLocal(maxDistance)),
            checkCutout);
    });
    return Vexl_Point::TempPoints;
}

Vexl_Point* Vexl_Paintable::SceneFindPerpendicularNearest(Vec3 position, float maxDistance,
                                                          LayerMask layerMask, bool checkCutout) {
    // Collects every foot first, so cutouts are applied before the nearest is chosen and a hit
    // that is let through cannot hide a solid one behind it.
    return Nearest(SceneFindPerpedicularAll(position, maxDistance, layerMask, checkCutout));
}

void Vexl_Paintable::ScenePaintBetweenAll(const Vexl_Brush& brush, Vec3 start, Vec3 end, LayerMask layerMask,
                                          int groupMask, bool checkCutout) {
    // Paints straight from the shared list, without a copy, which is why `PaintPoints` must cope
    // with the list changing.
    PaintPoints(brush, SceneFindBetweenAll(start, end, layerMask, checkCutout), groupMask);
}

void Vexl_Paintable::ScenePaintBetweenNearest(const Vexl_Brush& brush, Vec3 start, Vec3 end,
                                              LayerMask layerMask, int groupMask, bool checkCutout) {
    PaintPoint(brush, SceneFindBetweenNearest(start, end, layerMask, checkCutout), groupMask);
}

void Vexl_Paintable::ScenePaintBetweenNearestRaycast(const Vexl_Brush& brush, Vec3 start, Vec3 end,
                                                     LayerMask layerMask, int groupMask, bool checkCutout) {
    // When the nearest hit is a collider that is not paintable, nothing is painted, so such an
    // object shields what lies behind it.
    PaintPoint(brush, SceneFindBetweenNearestRaycast(start, end, layerMask, checkCutout), groupMask);
}

void Vexl_Paintable::ScenePaintRaycastNearest(const Vexl_Brush& brush, Vec3 start, Vec3 direction,
                                              float maxDistance, LayerMask layerMask, int groupMask,
                                              bool checkCutout) {
    PaintPoint(brush, SceneFindRaycastNearest(start, direction, maxDistance, layerMask, checkCutout),
               groupMask);
}

void Vexl_Paintable::ScenePaintNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                       LayerMask layerMask, int groupMask) {
    PaintPoint(brush, SceneFindNearest(position, maxDistance, layerMask), groupMask);
}

void Vexl_Paintable::ScenePaintPerpendicularAll(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                                LayerMask layerMask, int groupMask, bool checkCutout) {
    PaintPoints(brush, SceneFindPerpedicularAll(position, maxDistance, layerMask, checkCutout), groupMask);
}

void Vexl_Paintable::ScenePaintPerpendicularNearest(const Vexl_Brush& brush, Vec3 position, float maxDistance,
                                                    LayerMask layerMask, int groupMask, bool checkCutout) {
    PaintPoint(brush, SceneFindPerpendicularNearest(position, maxDistance, layerMask, checkCutout),
               groupMask);
}

} // namespace painting
