/*
 * Draws a mesh one sub-mesh at a time, pairing each with the material at the same index and
 * leaving out those without a partner or with a null material.
 */
#include "engine/graphics/MeshRenderer.h"

namespace engine {

void MeshRenderer::Draw(const DrawContext& context) {
    if (mesh)
        DrawMesh(context, *mesh);
}

void MeshRenderer::DrawMesh(const DrawContext& context, const Mesh& shape) const {
    const PropertyId mainTexture = PropertyId::MainTexture();
    std::vector<Vertex> vertices(shape.vertices.size());
    for (std::size_t part = 0; part < std::min(materials.size(), shape.subMeshes.size()); ++part) {
        const Material* material = materials[part].get();
        if (!material)
            continue;
        const Color color = overrides.Get(PropertyId::MainColor(), material->GetColor());
        const Vec2 scale = material->GetTextureScale(mainTexture);
        const Vec2 offset = material->GetTextureOffset(mainTexture);
        // All vertices are refilled for each part, because colour, scale and offset come from its
        // material, while the part's indices still count through the mesh's whole vertex list.
        for (std::size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {shape.vertices[i], (i < shape.uv.size() ? shape.uv[i] : Vec2{0}) * scale + offset,
                           color};
        context.Triangles(overrides.Get(mainTexture, material->GetTexture()).get(), vertices,
                          shape.subMeshes[part]);
    }
}

} // namespace engine
