#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    MeshPtr mesh;
    /// One for each sub-mesh; they may be shared with other renderers. One without a main texture draws
    /// its plain colour.
    std::vector<MaterialPtr> materials;
    /// Values that hold for this renderer alone, over those of its materials.
    PropertyBlock overrides;

    void Draw(const DrawContext& context) override;

protected:
    void DrawMesh(const DrawContext& context, const Mesh& shape) const;
};

} // namespace engine
