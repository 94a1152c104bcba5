#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "painting/brush/Vexl_Matrix.h"

// Pictures laid over a mesh without touching its texture. Each `Show` holds for one frame: call it in every
// frame in which the picture is to be seen.

namespace painting {

/// Draws a copy of one sub-mesh, on a root object of its own that goes in the first frame without a `Show`.
class MeshPreview : public engine::MeshRenderer {
public:
    /// What a preview lies on.
    struct Surface {
        const engine::Mesh& mesh;
        const engine::Transform& transform;
        int subMeshIndex = 0;

        /// Empty when there is no such sub-mesh.
        std::span<const int> Indices() const;
    };

protected:
    void OnLateFrame() override;

    /// A preview of that name which is not yet shown in this frame, with an empty mesh.
    template <class Preview>
    static Preview& Take(const std::string& name, const Surface& surface);

private:
    bool shown = false;
};

/// Shows where a stamp would land.
class Vexl_BrushPreview : public MeshPreview {
public:
    struct Look {
        /// From the brush's unit square to the pixels of a canvas of `canvasResolution`.
        Vexl_Matrix paintMatrix;
        engine::Vec2 canvasResolution;
        engine::TexturePtr shape;
        engine::Color color = engine::Color::White();
        engine::Vec2 tiling{1, 1};
        engine::Vec2 offset;
    };

    static void Show(const Surface& surface, const Look& look);
};

/// Shows a texture on the mesh.
class Vexl_TexturePreview : public MeshPreview {
public:
    struct Look {
        engine::TexturePtr texture;
        engine::Color tint = engine::Color::White();
        /// Shows through where the texture is transparent.
        engine::Color base = engine::Color::Clear();
        float opacity = 1;
    };

    static void Show(const Surface& surface, const Look& look);
};

} // namespace painting
