/*
 * Answers point and box queries for flat shapes in the world's XY plane. Point tests bring the
 * point into the object's plane through `Projection` and compare it there, while box tests bring
 * the corners out into the world. Live boxes are kept in a shared list, which `OverlapBox`
 * searches; polygons are not in it.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>

#include <limits>
#include <span>

namespace engine {
namespace {

std::vector<Handle<BoxCollider2D>> liveBoxes;

/// Grows to the upright box around the points that it is given.
struct Extent {
    // Starts inside out, so that the first point sets both ends. With no points it stays that way,
    // which `ToRect` turns into a default rectangle.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Include(std::span<const Vec2> points) {
        for (const Vec2& point : points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    Rect ToRect() const { return min.x <= max.x ? Rect::Between(min, max) : Rect{}; }
};

// The corners go round the box, so neighbours in the array share an edge.
std::array<Vec2, 4> CornersOf(const Rect& box) {
    return {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
}

std::array<b2Vec2, 4> ToBox2D(const std::array<Vec2, 4>& corners) {
    std::array<b2Vec2, 4> converted;
    for (std::size_t i = 0; i < corners.size(); ++i)
        converted[i].Set(corners[i].x, corners[i].y);
    return converted;
}

} // namespace

Collider2D::Projection::Projection(const Transform& transform) {
    const Mat4 toWorld = transform.LocalToWorld();
    const Vec2 xAxis{toWorld[0]}, yAxis{toWorld[1]};
    // Inverts the 2x2 matrix of the two axes as seen in XY. With axes (2, 0) and (0, 1) the area
    // is 2, `toX` is (0.5, 0) and `toY` is (0, 1), so an offset of (4, 3) becomes (2, 3).
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // NaN fails the comparisons in the point tests, so a shape without area contains no point.
    const float inverse = area != 0 ? 1 / area : std::numeric_limits<float>::quiet_NaN();
    origin = Vec2{toWorld[3]};
    toX = Vec2{yAxis.y, -yAxis.x} * inverse;
    toY = Vec2{-xAxis.y, xAxis.x} * inverse;
}

// The reference may dangle after the next `SetPath`, which can move the paths.
const std::vector<Vec2>& PolygonCollider2D::GetPath(std::size_t index) const {
    static const std::vector<Vec2> kNoPath;
    return index < paths.size() ? paths[index] : kNoPath;
}

void PolygonCollider2D::SetPath(std::size_t index, std::vector<Vec2> points) {
    // Paths skipped over are created empty: setting index 3 first makes four paths.
    paths.resize(std::max(paths.size(), index + 1));
    paths[index] = std::move(points);

    // Measured again from all paths, because the replaced one may have been what reached farthest.
    Extent around;
    for (const auto& path : paths)
        around.Include(path);
    extent = around.ToRect();
}

// Box2D's polygons are convex and have eight corners at most, so this counts the edges that a ray crosses.
bool PolygonCollider2D::Encloses(Vec2 local) const {
    if (!extent.Contains(local))
        return false;
    bool inside = false;
    for (const auto& path : paths) {
        // The edge that closes the outline comes first. For an empty path `previous` wraps round,
        // but the loop does not run.
        for (std::size_t i = 0, previous = path.size() - 1; i < path.size(); previous = i++) {
            const Vec2 a = path[previous], b = path[i];
            // An edge counts if just one end is above the point, so a shared corner is not counted
            // twice and level edges never divide by zero. In a square from (0, 0) to (2, 2), the
            // point (1, 1) crosses only the right edge and is inside.
            if ((a.y > local.y) != (b.y > local.y))
                inside ^= local.x < a.x + (b.x - a.x) * (local.y - a.y) / (b.y - a.y);
        }
    }
    return inside;
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    const Vec2 distance = glm::abs(Projection{GetTransform()}(worldPoint)-offset);
    return distance.x <= size.x / 2 && distance.y <= size.y / 2;
}

Rect BoxCollider2D::Bounds() const {
    Extent around;
    // All four corners are needed, since turning can make any of them the outermost: a unit box
    // turned by 45 degrees has bounds about 1.41 wide.
    around.Include(WorldCorners());
    return around.ToRect();
}

BoxCollider2D* BoxCollider2D::OverlapBox(const Rect& worldBox, LayerMask layerMask) {
    for (BoxCollider2D* box : liveBoxes)
        if (box && IsInMask(box->Owner().layer, layerMask) && box->Overlaps(worldBox))
            return box;
    return nullptr;
}

void BoxCollider2D::OnEnable() {
    liveBoxes.emplace_back(this);
}

void BoxCollider2D::OnDisable() {
    // Also clears out handles whose box no longer exists.
    std::erase_if(liveBoxes, [this](const BoxCollider2D* box) { return !box || box == this; });
}

std::array<Vec2, 4> BoxCollider2D::WorldCorners() const {
    auto corners = CornersOf(Rect::Between(offset - size / 2.f, offset + size / 2.f));
    for (Vec2& corner : corners)
        corner = Vec2{GetTransform().TransformPoint({corner, 0})};
    return corners;
}

// By distance, because a polygon shape asserts on the flat box that an object scaled to nothing gives.
bool BoxCollider2D::Overlaps(const Rect& worldBox) const {
    constexpr float kTouching = 1e-5f;
    // These arrays must outlive the distance call, because Box2D's proxies point to the corners
    // and do not copy them.
    const auto own = ToBox2D(WorldCorners()), other = ToBox2D(CornersOf(worldBox));

    b2DistanceInput input;
    input.proxyA.Set(own.data(), own.size(), 0);
    input.proxyB.Set(other.data(), other.size(), 0);
    // The corners are in world space already, so neither shape is moved.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    // Box2D reads the cache as a starting guess; the zeroed count says that there is none.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouching;
}

} // namespace engine
