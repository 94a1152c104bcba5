/*
 * Poses the rest mesh on the processor anew at each draw and hands the result to the base class's
 * `DrawMesh`.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include <algorithm>

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) {
    static const Mesh kNothing;
    const Mesh& rest = mesh ? *mesh : kNothing;
    baked.vertices = rest.vertices;
    baked.uv = rest.uv;
    baked.uv2 = rest.uv2;
    baked.subMeshes = rest.subMeshes;

    const Mat4 toLocal = GetTransform().WorldToLocal();
    poses.clear();
    // Read from right to left: rest mesh to bone, bone to world, world to this renderer.
    for (const Bone& bone : bones)
        poses.push_back(bone.transform ? toLocal * bone.transform->LocalToWorld() * bone.bindPose : Mat4{1});

    for (std::size_t i = 0; i < std::min(influences.size(), rest.vertices.size()); ++i) {
        const Influence& influence = influences[i];
        Vec4 posed;
        // Slots with no weight are skipped before the lookup, so their index need not be valid; a
        // weighted index beyond the bones throws.
        for (std::size_t k = 0; k < influence.bones.size(); ++k)
            if (influence.weights[k] != 0)
                posed += poses.at(influence.bones[k]) * Vec4{rest.vertices[i], 1} * influence.weights[k];
        baked.vertices[i] = posed;
    }
}

void SkinnedMeshRenderer::Draw(const DrawContext& context) {
    BakeMesh(drawn);
    DrawMesh(context, drawn);
}

} // namespace engine
