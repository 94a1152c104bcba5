/*
 * Builds short-lived meshes in world space that lie over a surface. `Show` takes a preview object
 * that is free in this frame, or creates one, then fills its new mesh and materials. The brush
 * preview maps each triangle into the shape's coordinates and cuts away what falls outside, while
 * the texture preview copies the vertices and draws the same triangles in two layers. A flag set
 * by `Take` and cleared in the late frame decides whether the object lives on, so `Show` has to
 * run before that step.
 */
#include "painting/samples/Previews.h"

#include "engine/scene/Scenes.h"

namespace painting {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Position and coordinates travel together, so that a cut interpolates both by the same amount.
struct Corner {
    Vec3 position;
    Vec2 uv;
};
using Polygon = std::vector<Corner>;

/// The part of a convex polygon whose coordinate on `axis` is beyond `limit` in the direction of `sign`.
Polygon Clip(const Polygon& polygon, int axis, float limit, float sign) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        // Depths are positive on the side that is kept, whichever way `sign` points.
        const float fromDepth = (from.uv[axis] - limit) * sign;
        const float toDepth = (to.uv[axis] - limit) * sign;
        if (fromDepth >= 0)
            kept.push_back(from);
        // Only a strict change of sign adds a corner. One that lies exactly on the limit has depth
        // 0 and was already kept above, so it is not doubled.
        if (fromDepth * toDepth < 0) {
            // The fraction of the edge at which the depth reaches zero: from 0.25 to -0.75 it is
            // 0.25 / 1 = 0.25. The signs differ here, so the divisor cannot be zero.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
        }
    }
    return kept;
}

/// Adds what lies within the unit square of texture coordinates. Drawing would smear the rim over the rest.
void AddClipped(Polygon polygon, engine::Mesh& mesh) {
    // For each axis the inner cut keeps coordinates from 0 up, and the outer one those up to 1. A
    // polygon that is cut away entirely passes through the remaining cuts as an empty one.
    for (const int axis : {0, 1})
        polygon = Clip(Clip(polygon, axis, 0, 1), axis, 1, -1);
    // Earlier triangles have already put vertices into this mesh, so the new indices must start
    // after them.
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Corner& corner : polygon) {
        mesh.vertices.push_back(corner.position);
        // Interpolation can land a hair outside the square, and the clamp pulls such corners back.
        mesh.uv.push_back(glm::clamp(corner.uv, 0.f, 1.f));
    }
    // A fan around the first corner, which works because the clipped polygon stays convex. Four
    // corners give {0, 1, 2} and {0, 2, 3}, counted from `first`; fewer than three give no
    // triangle.
    for (int i = 2; i < std::ssize(polygon); ++i)
        mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {first, first + i - 1, first + i});
}

engine::MaterialPtr MakeMaterial(const std::string& previewName, engine::TexturePtr texture,
                                 const engine::Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->shader = "Hidden/" + previewName;
    material->SetTexture(engine::PropertyId::MainTexture(), std::move(texture));
    material->SetColor(color);
    return material;
}

} // namespace

std::span<const int> MeshPreview::Surface::Indices() const {
    if (subMeshIndex < 0 || subMeshIndex >= std::ssize(mesh.subMeshes))
        return {};
    return mesh.subMeshes[subMeshIndex];
}

void MeshPreview::OnLateFrame() {
    // Reading the flag also clears it. A preview shown in this frame stays and is free to be taken
    // in the next; if nobody takes it by then, this step removes it.
    if (!std::exchange(shown, false)) {
        // Destruction comes after drawing.
        Owner().SetActive(false);
        Owner().Destroy();
    }
}

template <class Preview>
Preview& MeshPreview::Take(const std::string& name, const Surface& surface) {
    // Previews already taken in this frame are skipped, so several `Show` calls in one frame each
    // get an object of their own.
    engine::SceneObject* idle = engine::Scenes::FindObject([](engine::SceneObject& object) {
        const Preview* preview = object.Get<Preview>();
        return preview && !preview->shown;
    });
    Preview& preview = idle ? *idle->Get<Preview>() : engine::Scenes::CreateRoot(name).Add<Preview>();
    preview.shown = true;
    preview.mesh = std::make_shared<engine::Mesh>();
    preview.Owner().layer = surface.transform.Owner().layer;
    return preview;
}

void Vexl_BrushPreview::Show(const Surface& surface, const Look& look) {
    auto& preview = Take<Vexl_BrushPreview>("Vexl_BrushPreview", surface);
    const auto material = MakeMaterial(preview.Owner().name, look.shape, look.color);
    material->Set("_WorldMatrix", surface.transform.LocalToWorld());
    material->Set("_Shape", look.shape);
    material->Set("_Tiling", Vec4{look.tiling, 0, 0});
    material->Set("_Offset", Vec4{look.offset, 0, 0});
    material->Set("_PaintMatrix", look.paintMatrix.Matrix4x4());
    material->Set("_CanvasResolution", Vec4{look.canvasResolution, 0, 0});
    preview.materials = {material};

    // Drawing reads none of those properties, so the copy is given the shape's coordinates itself.
    const Vexl_Matrix toShape = look.paintMatrix.Inverse();
    const auto cornerOf = [&](int vertex) {
        // From mesh coordinates to canvas pixels: 0.25 with a tiling of 2, an offset of 0.1 and a
        // resolution of 100 gives (0.5 + 0.1) * 100 = 60.
        const Vec2 pixel = (surface.mesh.uv.at(vertex) * look.tiling + look.offset) * look.canvasResolution;
        return Corner{surface.transform.TransformPoint(surface.mesh.vertices.at(vertex)),
                      toShape.MultiplyPoint(pixel)};
    };
    // `AddClipped` appends to the first sub-mesh, so that has to exist beforehand.
    preview.mesh->subMeshes.resize(1);
    const auto indices = surface.Indices();
    // An incomplete triangle at the end is left out. Writing the bound as `i + 2` also avoids an
    // unsigned wrap when there are no indices.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        AddClipped({cornerOf(indices[i]), cornerOf(indices[i + 1]), cornerOf(indices[i + 2])}, *preview.mesh);
}

void Vexl_TexturePreview::Show(const Surface& surface, const Look& look) {
    auto& preview = Take<Vexl_TexturePreview>("Vexl_TexturePreview", surface);
    const std::string& name = preview.Owner().name;
    const auto material = MakeMaterial(name, look.texture, look.tint.WithAlpha(look.tint.a * look.opacity));
    material->Set("_Base", look.base);
    material->Set("_Texture", look.texture);
    material->Set("_Opac", look.opacity);
    material->Set("_Matrix", surface.transform.LocalToWorld());
    material->Set("_Tint", look.tint);
    // The triangles are drawn twice: the base, then the texture.
    preview.materials = {MakeMaterial(name, nullptr, look.base.WithAlpha(look.base.a * look.opacity)),
                         material};

    const auto indices = surface.Indices();
    // One copy of the indices for each material, so the materials must be set before this.
    preview.mesh->subMeshes.assign(preview.materials.size(), {indices.begin(), indices.end()});
    preview.mesh->uv = surface.mesh.uv;
    for (const Vec3& vertex : surface.mesh.vertices)
        preview.mesh->vertices.push_back(surface.transform.TransformPoint(vertex));
}

} // namespace painting
