/*
 * Reads and replaces the face outline, either directly or from another collider whose points are
 * scaled and then moved.
 */
#include "haircut/characters/FaceManager.h"

#include "engine/physics/Collider2D.h"

using namespace engine;

namespace Trimvale {

std::vector<Vec2> FaceManager::GetPoints() const {
    return FaceRenderer->GetPath(0);
}

void FaceManager::SetPoints(const std::vector<Vec2>& points) {
    FaceRenderer->SetPath(0, points);
}

void FaceManager::SetPoints(const PolygonCollider2D& collider) {
    SetPoints(collider.GetPath(0));
}

void FaceManager::SetAdjustedPoints(const PolygonCollider2D& collider, Vec2 adjustment) {
    SetPoints(collider, {1, 1}, adjustment);
}

// Flips about the collider's own x = 0, so {2, 3} becomes {-2, 3}. The points then run round the
// outline the other way.
void FaceManager::ReflectionFacePoints(const PolygonCollider2D& collider) {
    SetPoints(collider, {-1, 1}, {});
}

void FaceManager::SetPoints(const PolygonCollider2D& collider, Vec2 scale, Vec2 offset) {
    // A copy, so the source collider keeps its outline.
    std::vector<Vec2> points = collider.GetPath(0);
    for (Vec2& point : points)
        point = point * scale + offset;
    SetPoints(points);
}

} // namespace Trimvale
