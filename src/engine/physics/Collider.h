#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/physics/Physics.h"

#include <optional>

namespace engine {

/// A 3D shape that rays can hit while it is live.
class Collider : public Component {
public:
    /// The live colliders.
    static std::span<Collider* const> All();

    /// For messages.
    virtual std::string_view TypeName() const = 0;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The first hit, in the object's own space and with its distance in multiples of `direction`. The point
    /// and the collider are left to the caller, and the normal may have any length and face either way.
    virtual std::optional<RaycastHit> RaycastLocal(Vec3 origin, Vec3 direction) const = 0;
};

/// A ray that starts inside the box does not hit it.
class BoxCollider : public Collider {
public:
    Vec3 center;
    Vec3 size{1};

    std::string_view TypeName() const override { return "BoxCollider"; }

protected:
    std::optional<RaycastHit> RaycastLocal(Vec3 origin, Vec3 direction) const override;
};

/// Is hit on both faces, as a mesh is drawn on both. Every triangle is tested, so keep the mesh small.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = nullptr) : mesh(std::move(mesh)) {}

    MeshPtr mesh;
    /// Says that the mesh is its own hull, and a hull has no texture coordinates to report.
    bool convex = false;

    std::string_view TypeName() const override { return "MeshCollider"; }

protected:
    std::optional<RaycastHit> RaycastLocal(Vec3 origin, Vec3 direction) const override;
};

} // namespace engine
