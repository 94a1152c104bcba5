/*
 * Builds a rectangle at z 0 as two triangles sharing a diagonal, with texture coordinates
 * interpolated between the corners of `uvArea` in the same order.
 */
#include "engine/graphics/Mesh.h"

namespace engine {

MeshPtr Mesh::Quad(const Rect& area, const Rect& uvArea) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        mesh->vertices.emplace_back(area.Min() + corner * area.Size(), 0);
        mesh->uv.push_back(uvArea.Min() + corner * uvArea.Size());
    }
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
    return mesh;
}

} // namespace engine
