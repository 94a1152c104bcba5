#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

/// Shows its mesh bent by bones; `mesh` is the rest pose.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct Bone {
        /// One that is gone leaves its vertices at rest.
        Handle<Transform> transform;
        /// From the mesh's space to the bone's, at rest.
        Mat4 bindPose;
    };
    /// One vertex's bones. The weights add up to 1.
    struct Influence {
        std::array<int, 4> bones{};
        std::array<float, 4> weights{};
    };

    using MeshRenderer::MeshRenderer;

    std::vector<Bone> bones;
    /// By vertex; those beyond its end stay at rest.
    std::vector<Influence> influences;

    /// Writes the present pose into `baked`, in the renderer's own space. The name is left alone.
    void BakeMesh(Mesh& baked);
    void Draw(const DrawContext& context) override;

private:
    // Kept for their memory only.
    std::vector<Mat4> poses;
    Mesh drawn;
};

} // namespace engine
