#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageFit {
    Stretch,
    /// The whole picture, as large as fits.
    Contain,
    /// The whole rectangle, the picture cropped evenly.
    Cover,
    /// Nine-slice: the sprite's border keeps its size.
    Sliced
};

enum class FillOrigin { Bottom, Right, Top, Left };

/// Shows a sprite, or without one its plain colour.
class Image : public Graphic {
public:
    Sprite sprite;
    ImageFit fit = ImageFit::Stretch;

    /// Radial fill: the fraction of a full turn about the centre that is drawn. Not for sliced images.
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;

    void Draw(const DrawContext& context) override;

protected:
    /// The rectangle that is drawn, and the texture coordinates across it.
    struct Placement {
        Rect area;
        Rect uv;

        Vec2 UvAt(Vec2 point) const { return uv.Min() + (point - area.Min()) / area.Size() * uv.Size(); }
    };
    Placement Place() const;
    /// Draws the triangles, cut down to the radial fill.
    void DrawFilled(const DrawContext& context, std::span<const Vertex> vertices,
                    std::span<const int> indices) const;

private:
    void DrawSliced(const DrawContext& context) const;
};

/// An image with a smooth rounded outline, worked out for the pixels that it lands on: cards, pills, discs,
/// rings, rounded pictures, and with a soft edge, shadows and glows.
class ProceduralImage : public Image {
public:
    static constexpr float kRound = 1e6f;

    /// Limited to half the shorter side.
    float cornerRadius = 0;
    /// Above 0, only a rim this wide is drawn.
    float borderWidth = 0;
    /// The width of the fade at the edge, half of it outside the rectangle.
    float softness = 0;
    /// When set, the colour runs to this from top to bottom, or from left to right.
    std::optional<Color> gradientTo;
    bool horizontalGradient = false;

    void Draw(const DrawContext& context) override;
};

} // namespace engine
