#pragma once

#include "painting/Vexl_Group.h"
#include "painting/canvas/Vexl_Canvas.h"
#include "painting/canvas/Vexl_Texture.h"

#include <optional>

namespace painting {

enum class Vexl_Format { TruecolorRGBA, TruecolorRGB, TruecolorA };

/// One texture slot of a paintable: where its texture comes from, and the canvas that paints it.
class Vexl_PaintableTexture {
public:
    Vexl_Group Group;
    Vexl_Texture MaterialTexture;
    /// The stored setting that keeps the picture between runs; empty for none.
    std::string SaveName;
    Vexl_CoordType Coord = Vexl_CoordType::UV1;
    /// Paint on a copy of the material and its texture, so that whoever shares them is spared.
    bool DuplicateOnAwake = false;
    bool CreateOnAwake = false;
    int CreateWidth = 512;
    int CreateHeight = 512;
    Vexl_Format CreateFormat = Vexl_Format::TruecolorRGBA;
    engine::Color CreateColor = engine::Color::White();
    bool CreateMipMaps = true;
    engine::WrapMode CreateWrapMode = engine::WrapMode::Clamp;
    std::string CreateKeyword;

    /// Null until the first `UpdateTexture`.
    Vexl_Canvas* Canvas() { return canvas ? &*canvas : nullptr; }

    /// Loads, creates or copies the texture, in that order of preference. What is missing is logged.
    void Prepare(const engine::SceneObject& object);
    /// The canvas keeps the texture object found now, whatever is put into the material later.
    void UpdateTexture(const engine::SceneObject& object);
    void StoreImage(const engine::SceneObject& object) const;
    bool TryLoad(engine::Material& material) const;
    bool TryCreate(engine::Material& material) const;

    void Paint(const Vexl_Brush& brush, Vexl_Point& point);
    void Paint(const Vexl_Brush& brush, engine::Vec2 uv);

private:
    void PrepareOwnMaterial(const engine::SceneObject& object) const;
    void PrepareSharedMaterial(const engine::SceneObject& object) const;

    std::optional<Vexl_Canvas> canvas;
};

} // namespace painting
