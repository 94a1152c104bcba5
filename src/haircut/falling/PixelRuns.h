#pragma once

#include "engine/Math.h"
#include "foundation/ColorARGB32.h"

#include <span>
#include <vector>

/// Pixels side by side in row `y`, from column `begin` up to but not including `end`.
struct PixelRun {
    int y = 0, begin = 0, end = 0;

    int Length() const { return end - begin; }

    template <class Pixel>
    std::span<Pixel> In(std::span<Pixel> picture, int width) const {
        return picture.subspan(static_cast<std::size_t>(y) * width + begin, Length());
    }
};

/// A set of pixels, as runs that do not overlap.
using PixelRuns = std::vector<PixelRun>;

engine::PixelRect BoundsOf(std::span<const PixelRun> runs);

/// Makes every pixel of the runs all-zero.
void ClearRuns(std::span<const PixelRun> runs, std::span<ColorARGB32> picture, int width);

/// A picture's pixels, sorted by how their alpha compares with a threshold. All three lists are in scan
/// order; all-zero pixels are in none.
struct AlphaRuns {
    /// Each run is as long as it can be.
    PixelRuns above;
    /// One pixel to a run.
    PixelRuns level;
    PixelRuns below;

    /// Replaces the lists, keeping their memory.
    void Scan(std::span<const ColorARGB32> picture, int width, int height, std::uint8_t threshold);
};
