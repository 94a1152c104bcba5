#pragma once

#include "foundation/SingletonComponent.h"

namespace engine {
class PolygonCollider2D;
}

namespace Trimvale {

/// Holds a face's outline, as the first path of a polygon.
class FaceManager : public SingletonComponent<FaceManager> {
public:
    engine::Handle<engine::PolygonCollider2D> FaceRenderer;

    std::vector<engine::Vec2> GetPoints() const;
    void SetPoints(const std::vector<engine::Vec2>& points);
    void SetPoints(const engine::PolygonCollider2D& collider);
    /// These two take the other collider's outline, moved or mirrored from left to right.
    void SetAdjustedPoints(const engine::PolygonCollider2D& collider, engine::Vec2 adjustment);
    void ReflectionFacePoints(const engine::PolygonCollider2D& collider);

private:
    void SetPoints(const engine::PolygonCollider2D& collider, engine::Vec2 scale, engine::Vec2 offset);
};

} // namespace Trimvale
