/*
 * Reduces a picture to runs of pixels, and measures or wipes such runs. The scan goes row by row
 * and hops between pixels that are not all-zero, crossing empty stretches and solid hair with the
 * same block-wise skip. Each row starts afresh, so no run spans two rows.
 */
#include "haircut/falling/PixelRuns.h"

#include <algorithm>
#include <bit>
#include <cstring>

using namespace engine;

namespace {

/// Nearly all of a hair picture is long stretches of nothing or of hair. These are crossed a block at a time,
/// by loops without branches that the compiler turns into vector instructions.
constexpr int kBlock = 16;
constexpr std::uint32_t kAlphaBits = std::bit_cast<std::uint32_t>(ColorARGB32{.a = 0xFF});

std::uint32_t Bits(const ColorARGB32& pixel) {
    std::uint32_t bits;
    std::memcpy(&bits, &pixel, sizeof bits);
    return bits;
}

/// The first column from `x` on whose pixel has `ends(bits)` other than 0, or the row's length.
template <class Test>
int SkipUntil(std::span<const ColorARGB32> row, int x, Test ends) {
    const int width = static_cast<int>(row.size());
    const ColorARGB32* pixels = row.data();
    for (; x + kBlock <= width; x += kBlock) {
        std::uint32_t any = 0;
        for (int i = 0; i < kBlock; ++i)
            any |= ends(Bits(pixels[x + i]));
        // `x` stays at the start of the block, and the loop below finds the exact column; that
        // loop also covers a tail shorter than a block.
        if (any)
            break;
    }
    while (x < width && !ends(Bits(pixels[x])))
        ++x;
    return x;
}

void AddPixel(PixelRuns& runs, int x, int y) {
    if (!runs.empty() && runs.back().y == y && runs.back().end == x)
        ++runs.back().end;
    else
        runs.push_back({y, x, x + 1});
}

} // namespace

PixelRect BoundsOf(std::span<const PixelRun> runs) {
    if (runs.empty())
        return {};
    Vec2i min{runs[0].begin, runs[0].y}, max = min;
    for (const PixelRun& run : runs) {
        min = glm::min(min, {run.begin, run.y});
        // `end` is already exclusive while `y` is not, hence the added 1: columns 2 to 4 of row 3
        // alone give {2, 3, 3, 1}.
        max = glm::max(max, {run.end, run.y + 1});
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void ClearRuns(std::span<const PixelRun> runs, std::span<ColorARGB32> picture, int width) {
    for (const PixelRun& run : runs)
        std::ranges::fill(run.In(picture, width), ColorARGB32{});
}

void AlphaRuns::Scan(std::span<const ColorARGB32> picture, int width, int height, std::uint8_t threshold) {
    above.clear();
    level.clear();
    below.clear();

    const auto thresholdBits = std::bit_cast<std::uint32_t>(ColorARGB32{.a = threshold});
    const auto isNotZero = [](std::uint32_t bits) { return bits; };
    // Alpha is one byte of the word, so with the other bits masked off the words compare in the
    // same order as the alphas, wherever that byte lies.
    const auto isNotAbove = [=](std::uint32_t bits) -> std::uint32_t {
        return (bits & kAlphaBits) <= thresholdBits;
    };

    for (int y = 0; y < height; ++y) {
        const auto row = PixelRun{y, 0, width}.In(picture, width);
        // At the top of each turn `x` is at a pixel that is not all-zero; taking it with `x++`
        // guarantees progress.
        for (int x = SkipUntil(row, 0, isNotZero); x < width;) {
            const int begin = x++;
            if (row[begin].a > threshold) {
                x = SkipUntil(row, x, isNotAbove);
                above.push_back({y, begin, x});
            } else if (row[begin].a == threshold) {
                level.push_back({y, begin, x});
            } else {
                AddPixel(below, begin, y);
            }
            if (x < width && !Bits(row[x]))
                x = SkipUntil(row, x, isNotZero);
        }
    }
}
