#pragma once

#include "painting/Vexl_CoordType.h"
#include "painting/brush/Vexl_Brush.h"

namespace engine {
class SceneObject;
}

namespace painting {

class Vexl_Result;

/// Places stamps on one texture, and holds the upload back until `Apply`.
class Vexl_Canvas {
public:
    /// Stamped since the last `Apply`.
    bool Dirty = false;
    engine::TexturePtr Texture;
    /// What texture coordinates are multiplied by, and what is then added to them.
    engine::Vec2 Tiling{1, 1};
    engine::Vec2 Offset;

    /// For other users of the engine: nothing here raises it.
    static inline engine::Event<engine::Texture&, Vexl_Rect> OnPaint;

    static Vexl_Canvas& TempInstance();

    bool IsReady() const { return Texture != nullptr; }

    /// A null texture or a tiling of 0 leaves the canvas without a texture. Throws, and changes nothing, for
    /// a format that cannot be painted.
    void SetTexture(engine::TexturePtr texture, engine::Vec2 tiling = {1, 1}, engine::Vec2 offset = {});
    /// Takes the texture together with the material's own tiling and offset.
    void SetTexture(const engine::SceneObject* object, int materialIndex, const std::string& textureName);

    /// All give false, and change nothing, without a texture.
    bool Paint(const Vexl_Brush& brush, engine::Vec2 uv, Vexl_Point* point = nullptr);
    /// At a pixel position.
    bool Paint(const Vexl_Brush& brush, float x, float y, Vexl_Point* point = nullptr);
    bool Paint(const Vexl_Brush& brush, const Vexl_Matrix& matrix, Vexl_Point* point = nullptr);
    bool Paint(const Vexl_Brush& brush, const Vexl_Result* result, Vexl_CoordType coord);
    bool Paint(const Vexl_Brush& brush, std::span<Vexl_Result* const> results, Vexl_CoordType coord);

    void Apply();
};

} // namespace painting
