/*
 * Keeps the list of live colliders and casts rays against boxes and triangle meshes. `Raycast`
 * moves the ray into the object's space, lets the shape find its nearest hit there, and completes
 * that hit in world space.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Intersections.h"

#include <glm/mat3x3.hpp>

namespace engine {
namespace {

std::vector<Collider*> liveColliders;

Vec2 CoordAt(const std::vector<Vec2>& coords, const int* corners, Vec3 weights) {
    if (coords.empty())
        return {};
    return Interpolate(weights, coords.at(corners[0]), coords.at(corners[1]), coords.at(corners[2]));
}

} // namespace

// Enabling or disabling a collider changes the list behind this span, so neither may happen while
// it is being walked.
std::span<Collider* const> Collider::All() {
    return liveColliders;
}

void Collider::OnEnable() {
    liveColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(liveColliders, this);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // The direction is scaled along with the space, so a distance means the same in both.
    const Mat4 toLocal = GetTransform().WorldToLocal();
    const glm::mat3 axes{toLocal};
    // The direction is left unnormalised on purpose. On an object scaled by 2, a unit direction
    // becomes 0.5 long, and a hit 5 local units away still has distance 10.
    auto hit = RaycastLocal(Vec3{toLocal * Vec4{ray.origin, 1}}, axes * ray.direction);
    // Written so that a NaN distance is a miss.
    if (!hit || !(hit->distance <= maxDistance))
        return std::nullopt;

    // Multiplying from the left applies the transpose, which keeps the normal perpendicular to its
    // surface under uneven scaling.
    const Vec3 normal = glm::normalize(hit->normal * axes);
    hit->normal = glm::dot(normal, ray.direction) > 0 ? -normal : normal;
    hit->point = ray.PointAt(hit->distance);
    hit->collider = this;
    return hit;
}

std::optional<RaycastHit> BoxCollider::RaycastLocal(Vec3 origin, Vec3 direction) const {
    const auto crossing = CrossBox(origin, direction, center, glm::abs(size) / 2.f);
    if (!crossing || crossing->entry < 0)
        return std::nullopt;
    RaycastHit hit{.distance = crossing->entry};
    // The sign does not matter, since `Raycast` turns the normal against the ray.
    hit.normal[crossing->entryAxis] = 1;
    return hit;
}

std::optional<RaycastHit> MeshCollider::RaycastLocal(Vec3 origin, Vec3 direction) const {
    std::optional<RaycastHit> nearest;
    if (!mesh)
        return nearest;
    for (const std::vector<int>& indices : mesh->subMeshes) {
        // Indices left over after the last full triangle are ignored: 7 of them make 2 triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const int* corners = &indices[i];
            const Vec3 a = mesh->vertices.at(corners[0]);
            const Vec3 b = mesh->vertices.at(corners[1]);
            const Vec3 c = mesh->vertices.at(corners[2]);
            const auto crossing = CrossTriangle(origin, direction, a, b, c);
            if (!crossing || !(crossing->t >= 0) || (nearest && crossing->t >= nearest->distance))
                continue;
            // Replaces the whole hit, so no texture coordinates of a farther triangle linger.
            nearest = RaycastHit{.normal = glm::cross(b - a, c - a), .distance = crossing->t};
            if (!convex) {
                nearest->uv = CoordAt(mesh->uv, corners, crossing->weights);
                nearest->uv2 = CoordAt(mesh->uv2, corners, crossing->weights);
            }
        }
    }
    return nearest;
}

} // namespace engine
