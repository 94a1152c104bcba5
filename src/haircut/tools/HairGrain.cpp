/*
 * Measures how bright each hair pixel is against the picture's mean, in standard deviations, and
 * stores that as a byte level. The constructor does this once; the two Make methods then turn
 * levels into brush details through lookup tables. The dye detail also depends on the hair's
 * present alpha and so ages as hair changes, whereas the cut detail follows from the levels alone.
 */
#include "haircut/tools/HairGrain.h"

#include "foundation/ColorARGB32.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;

namespace {

constexpr int kAverageLevel = 128;
constexpr float kLevelsPerDeviation = 48;
/// Hair more even than this is not stretched any further, which would only bring out noise.
constexpr double kLeastDeviation = 24;

// One deviation darker than average gives a shade of 0.59, one lighter 0.93.
constexpr float kAverageShade = 0.76f, kShadePerDeviation = 0.17f;
/// The share of a stamp that an average pixel takes; a deviation darker takes this much more again.
constexpr float kAverageYield = 0.25f, kYieldPerDeviation = 3, kLeastYield = 0.07f;

int Brightness(ColorARGB32 pixel) {
    return pixel.r + pixel.g + pixel.b;
}

/// What `ofDeviation` gives for each level, as a byte.
std::array<std::uint8_t, 256> Tabulate(float (*ofDeviation)(float)) {
    std::array<std::uint8_t, 256> table{};
    for (int level = 0; level < std::ssize(table); ++level)
        table[level] = ToByte(ofDeviation((level - kAverageLevel) / kLevelsPerDeviation));
    return table;
}

// Old contents may remain when the size already fits, so callers must write the whole span, as
// both do.
std::span<ColorARGB32> Overwrite(Texture& detail, Vec2i size) {
    if (detail.Size() != size)
        detail.Reinitialize(size.x, size.y, PixelFormat::ARGB32);
    return detail.EditPixels<ColorARGB32>();
}

} // namespace

HairGrain::HairGrain(const Texture& picture) : size(picture.Size()), levels(size.x * size.y, kAverageLevel) {
    const auto pixels = picture.RawPixels<ColorARGB32>();
    // A squared brightness can reach 765 * 765 = 585225, so about 3,700 white pixels would
    // overflow a 32-bit sum.
    std::int64_t count = 0, sum = 0, sumOfSquares = 0;
    for (const ColorARGB32 pixel : pixels) {
        if (pixel.a > 0) {
            ++count;
            sum += Brightness(pixel);
            sumOfSquares += Brightness(pixel) * Brightness(pixel);
        }
    }
    if (count == 0)
        return;

    const double mean = static_cast<double>(sum) / count;
    const double variance = static_cast<double>(sumOfSquares) / count - mean * mean;
    // A deviation of 48 gives a gain of 1. One of 12 is treated as 24 and gets 2 instead of 4.
    const double gain =
        kLevelsPerDeviation / std::sqrt(std::max(variance, kLeastDeviation * kLeastDeviation));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i].a > 0)
            levels[i] = static_cast<std::uint8_t>(
                std::clamp(kAverageLevel + (Brightness(pixels[i]) - mean) * gain, 0., 255.));
}

void HairGrain::MakeDyeDetail(const Texture& hair, Texture& detail) const {
    static const auto shades =
        Tabulate([](float deviation) { return kAverageShade + kShadePerDeviation * deviation; });
    const auto pixels = hair.RawPixels<ColorARGB32>();
    const auto out = Overwrite(detail, size);
    for (int y = 0; y < size.y; ++y) {
        // The last row and column use themselves as their neighbours, which keeps the reads inside
        // the picture.
        const int row = y * size.x, above = std::min(y + 1, size.y - 1) * size.x;
        for (int x = 0; x < size.x; ++x) {
            // A pixel of the detail is sampled for these four. Any more alpha would let dye grow the hair.
            const int right = std::min(x + 1, size.x - 1);
            std::uint8_t alpha = pixels[row + x].a;
            if (alpha > 0)
                alpha =
                    std::min({alpha, pixels[row + right].a, pixels[above + x].a, pixels[above + right].a});
            const std::uint8_t shade = shades[levels[row + x]];
            out[row + x] = {alpha, shade, shade, shade};
        }
    }
}

// An average pixel yields 0.25, one a deviation darker 0.75 and one a deviation lighter 0.083.
// From about 1.16 deviations lighter the floor of 0.07 holds, so even the palest strands give way
// in the end.
void HairGrain::MakeCutDetail(Texture& detail) const {
    static const auto yields = Tabulate([](float deviation) {
        return std::max(kAverageYield * std::pow(kYieldPerDeviation, -deviation), kLeastYield);
    });
    std::ranges::transform(levels, Overwrite(detail, size).begin(), [](std::uint8_t level) {
        return ColorARGB32{yields[level], 255, 255, 255};
    });
}
