/*
 * Gives the painting code its view of scene objects: ray hits, the mesh as currently posed, scale
 * and camera. `RaycastHits` is one buffer shared by its users, so a new cast overwrites the hits
 * of the last.
 */
#include "painting/Vexl_Helper.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

#include <algorithm>

namespace painting::Vexl_Helper {

decltype(RaycastHits) RaycastHits;

bool SortRaycastHit(const engine::RaycastHit& a, const engine::RaycastHit& b) {
    return a.distance < b.distance;
}

void SortRaycastHits(std::size_t count) {
    // Only the first `count` entries belong to the current cast; sorting further would mix in
    // older hits.
    std::sort(RaycastHits.begin(), RaycastHits.begin() + std::min(count, RaycastHits.size()), SortRaycastHit);
}

engine::Vec2 GetUV(const engine::RaycastHit& hit, Vexl_CoordType coord) {
    return ChooseUV(coord, hit.uv, hit.uv2);
}

engine::MeshPtr GetMesh(const engine::SceneObject* object, engine::MeshPtr& bakedMesh) {
    auto* renderer = object ? object->Get<engine::MeshRenderer>() : nullptr;
    auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer);
    if (!skinned || !skinned->mesh) {
        Destroy(bakedMesh);
        return renderer ? renderer->mesh : nullptr;
    }
    if (!bakedMesh)
        bakedMesh = std::make_shared<engine::Mesh>(engine::Mesh{.name = "Baked Mesh"});
    // The same mesh object is baked into again each time, so a new pose cannot be noticed by
    // comparing pointers.
    skinned->BakeMesh(*bakedMesh);
    return bakedMesh;
}

float GetUniformScale(const engine::Transform& transform) {
    const engine::Vec3 scale = transform.WorldScale();
    // The mean of the axes, so a scale of (1, 2, 3) counts as 2.
    return (scale.x + scale.y + scale.z) / 3;
}

engine::Camera* GetCamera(engine::Camera* camera) {
    return camera && camera->IsLive() ? camera : engine::Camera::Main();
}

std::nullptr_t Destroy(engine::SceneObject* object) {
    if (object)
        object->Destroy();
    // The null result lets a caller destroy an object and clear its pointer in one assignment.
    return nullptr;
}

} // namespace painting::Vexl_Helper
