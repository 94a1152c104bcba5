#include "haircut/tools/HairPainter.h"

#include "engine/input/TouchGestures.h"
#include "foundation/ColorARGB32.h"
#include "painting/Vexl_Paintable.h"

#include <algorithm>

using namespace engine;

namespace {

/// The side of the blocks whose brightness a strand is compared with.
constexpr int kBlock = 32;
/// The shade of a strand as bright as its surroundings; the rest is room for highlights.
constexpr float kEvenShade = 0.8f;
constexpr float kDarkestShade = 0.3f;
/// Added to both sides of the comparison, so that the noise in black hair does not become its pattern.
constexpr float kGlare = 24;

int Brightness(ColorARGB32 pixel) {
    return std::max({pixel.r, pixel.g, pixel.b});
}

/// How bright the hair around a pixel is.
class Surroundings {
public:
    explicit Surroundings(const Texture& layer)
        : columns(layer.Width() / kBlock + 2), sums(columns * (layer.Height() / kBlock + 2)) {
        constexpr int stride = 2;
        const auto pixels = layer.RawPixels<ColorARGB32>();
        for (int y = 0; y < layer.Height(); y += stride) {
            Vec2* const row = &sums[(y + kBlock / 2) / kBlock * columns];
            for (int x = 0; x < layer.Width(); x += stride)
                if (const ColorARGB32 pixel = pixels[y * layer.Width() + x]; pixel.a > 0)
                    row[(x + kBlock / 2) / kBlock] += Vec2(Brightness(pixel) * pixel.a, pixel.a);
        }
    }

    float At(int x, int y) const {
        const Vec2* const corner = &sums[y / kBlock * columns + x / kBlock];
        const Vec2 t = Vec2(x % kBlock, y % kBlock) / static_cast<float>(kBlock);
        const Vec2 sum = glm::mix(glm::mix(corner[0], corner[1], t.x),
                                  glm::mix(corner[columns], corner[columns + 1], t.x), t.y);
        return sum.x / std::max(sum.y, 1.f);
    }

private:
    int columns;
    /// For each corner of a block, the brightness near it weighted by alpha, and that weight.
    std::vector<Vec2> sums;
};

/// Grey by how a pixel stands out from its surroundings, and as opaque as the hair. Being relative, it comes
/// out alike for black hair, white hair and hair that has been dyed before.
void TakeGrain(const Texture& layer, Texture& grain) {
    if (grain.Size() != layer.Size())
        grain.Reinitialize(layer.Width(), layer.Height(), PixelFormat::ARGB32);
    const auto pixels = layer.RawPixels<ColorARGB32>();
    const auto shades = grain.EditPixels<ColorARGB32>();
    constexpr std::uint8_t even = ToByte(kEvenShade);
    std::ranges::fill(shades, ColorARGB32{0, even, even, even});

    const Surroundings surroundings(layer);
    const int width = layer.Width();
    for (int y = 0; y + 1 < layer.Height(); ++y) {
        for (int x = 0, i = y * width; x + 1 < width; ++x, ++i) {
            if (pixels[i].a == 0)
                continue;
            const float contrast = (Brightness(pixels[i]) + kGlare) / (surroundings.At(x, y) + kGlare);
            const std::uint8_t shade = ToByte(std::max(kEvenShade * contrast, kDarkestShade));
            // A sample of the detail reaches these four pixels. Any more alpha would let dye grow the hair.
            const auto alpha =
                std::min({pixels[i].a, pixels[i + 1].a, pixels[i + width].a, pixels[i + width + 1].a});
            shades[i] = {alpha, shade, shade, shade};
        }
    }
}

} // namespace

void HairPainter::OnCreate() {
    Brush.DetailScale = {1, 1};
    TouchGestures::OnFingerDown.Subscribe(*this, [this](const Touch&) {
        for (auto& [layer, grain] : grains)
            grain.isOfThisStroke = false;
    });
}

void HairPainter::PaintAt(painting::Vexl_Point* point) {
    Brush.Detail = nullptr;
    if (Brush.Blend == painting::Vexl_BlendMode::AlphaBlend && point && point->Paintable) {
        const painting::Vexl_Canvas* canvas = point->Paintable->Textures.at(0).Canvas();
        if (canvas && canvas->IsReady() && canvas->Texture->Format() == PixelFormat::ARGB32)
            Brush.Detail = GrainOf(*canvas->Texture);
    }
    Vexl_Painter::PaintAt(point);
}

TexturePtr HairPainter::GrainOf(const Texture& layer) {
    Grain& grain = grains[&layer];
    if (!std::exchange(grain.isOfThisStroke, true))
        TakeGrain(layer, *grain.texture);
    return grain.texture;
}
