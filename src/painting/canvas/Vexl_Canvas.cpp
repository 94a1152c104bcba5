/*
 * Turns each way of placing a stamp into a matrix and hands that to the brush. A search result
 * gives texture coordinates, these give a pixel, and the pixel gives the matrix, so every overload
 * ends in the one that stamps and sets `Dirty`. `Apply` uploads only when that flag is set, so
 * many stamps can share one upload.
 */
#include "painting/canvas/Vexl_Canvas.h"

#include "painting/Vexl_Helper.h"
#include "painting/tree/Vexl_Result.h"

#include <stdexcept>

namespace painting {

using engine::Vec2;

Vexl_Canvas& Vexl_Canvas::TempInstance() {
    static Vexl_Canvas tempInstance;
    return tempInstance;
}

void Vexl_Canvas::SetTexture(engine::TexturePtr texture, Vec2 tiling, Vec2 offset) {
    // `Tiling` and `Offset` keep their old values when the texture is dropped here.
    if (!texture || tiling.x == 0 || tiling.y == 0) {
        Texture = nullptr;
        return;
    }
    if (!Vexl_Helper::IsWritableFormat(texture->Format()))
        throw std::invalid_argument("Trying to set a non-writable texture " + texture->name);
    Texture = std::move(texture);
    Tiling = tiling;
    Offset = offset;
}

void Vexl_Canvas::SetTexture(const engine::SceneObject* object, int materialIndex,
                             const std::string& textureName) {
    if (const auto material = Vexl_Helper::GetMaterial(object, materialIndex))
        SetTexture(material->GetTexture(textureName), material->GetTextureScale(textureName),
                   material->GetTextureOffset(textureName));
    else
        Texture = nullptr;
}

bool Vexl_Canvas::Paint(const Vexl_Brush& brush, Vec2 uv, Vexl_Point* point) {
    // Tested here as well as in the matrix overload, because the texture's size is needed before
    // that one is reached.
    if (!Texture)
        return false;
    const Vec2 pixel =
        Vexl_Helper::CalculatePixelFromCoord(uv, Tiling, Offset, Texture->Width(), Texture->Height());
    return Paint(brush, pixel.x, pixel.y, point);
}

bool Vexl_Canvas::Paint(const Vexl_Brush& brush, float x, float y, Vexl_Point* point) {
    // The offset is added to the position as it stands, without being turned by the brush's angle
    // first.
    return Paint(brush, Vexl_Helper::CreateMatrix(brush.Offset + Vec2{x, y}, brush.Size, brush.Angle), point);
}

bool Vexl_Canvas::Paint(const Vexl_Brush& brush, const Vexl_Matrix& matrix, Vexl_Point* point) {
    // A hook of the brush may give this canvas another texture.
    const engine::TexturePtr texture = Texture;
    if (!texture)
        return false;
    brush.Paint(*texture, matrix, point);
    // Set even if the stamp had no area or missed the texture. True means that there was a texture
    // to paint, not that a pixel changed.
    Dirty = true;
    return true;
}

bool Vexl_Canvas::Paint(const Vexl_Brush& brush, const Vexl_Result* result, Vexl_CoordType coord) {
    return result && Paint(brush, result->GetUV(coord));
}

bool Vexl_Canvas::Paint(const Vexl_Brush& brush, std::span<Vexl_Result* const> results,
                        Vexl_CoordType coord) {
    bool painted = false;
    // `|=` evaluates its right side every time, so painting goes on after the first success. Null
    // results are passed over.
    for (const Vexl_Result* result : results)
        painted |= Paint(brush, result, coord);
    return painted;
}

void Vexl_Canvas::Apply() {
    if (Texture && Dirty) {
        Dirty = false;
        Texture->Apply();
    }
}

} // namespace painting
