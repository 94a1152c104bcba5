#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace engine {

/// A shape in its object's XY plane, as seen along the world's Z axis. It answers queries; nothing bounces
/// off it. Its own tests hold whether or not it is live.
class Collider2D : public Component {
public:
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

protected:
    /// Takes world points to the object's plane. Seen edge-on or with no size, it takes them all to NaN.
    class Projection {
    public:
        explicit Projection(const Transform& transform);

        Vec2 operator()(Vec2 world) const {
            const Vec2 offset = world - origin;
            return {glm::dot(offset, toX), glm::dot(offset, toY)};
        }

    private:
        Vec2 origin, toX, toY;
    };
};

/// Any number of outlines, which may be concave. A point inside an odd number of them is inside.
class PolygonCollider2D : public Collider2D {
public:
    /// `OverlapPoint` for many points in a row. Good until the collider moves or changes.
    class PointTest {
    public:
        explicit PointTest(const PolygonCollider2D& polygon)
            : polygon(polygon), toLocal(polygon.GetTransform()) {}

        bool operator()(Vec2 worldPoint) const { return polygon.Encloses(toLocal(worldPoint)); }

    private:
        const PolygonCollider2D& polygon;
        Projection toLocal;
    };

    /// In the object's own space. A path that was never set is empty.
    const std::vector<Vec2>& GetPath(std::size_t index) const;
    void SetPath(std::size_t index, std::vector<Vec2> points);

    bool OverlapPoint(Vec2 worldPoint) const override { return PointTest{*this}(worldPoint); }

private:
    bool Encloses(Vec2 local) const;

    std::vector<std::vector<Vec2>> paths;
    Rect extent;
};

class BoxCollider2D : public Collider2D {
public:
    /// The centre and the size, in the object's own units.
    Vec2 offset;
    Vec2 size{1, 1};

    bool OverlapPoint(Vec2 worldPoint) const override;
    /// The upright box around it, in the world.
    Rect Bounds() const;

    /// The first live box in those layers that overlaps an upright box of the world, or null. Boxes are tried
    /// in the order in which they were enabled.
    static BoxCollider2D* OverlapBox(const Rect& worldBox, LayerMask layerMask = kAllLayers);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<Vec2, 4> WorldCorners() const;
    bool Overlaps(const Rect& worldBox) const;
};

} // namespace engine
