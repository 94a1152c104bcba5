/*
 * Fills narrow see-through slits in a hair picture, working on a copy of its pixels that is
 * written back once at the end. Gap pixels are first collected against the unchanged picture: a
 * table of running hair counts cheaply rejects those far from hair, and the axis test decides the
 * rest. Filling then grows inwards in passes that build on the pixels filled before. A picture
 * without pixels or gaps is left untouched.
 */
#include "haircut/selfie/BorrowedHair.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

/// From a gap's middle to the hair on either side; gaps up to about twice as wide close.
constexpr int kReach = 7;
constexpr std::uint8_t kOpaque = 128;
// One direction per axis; InGap negates it to look the other way.
constexpr std::array<Vec2i, 4> kAxes{Vec2i{1, 0}, {0, 1}, {1, 1}, {1, -1}};

struct Picture {
    int width, height;
    std::vector<Color32> pixels;

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool IsHair(int x, int y) const { return Inside(x, y) && pixels[y * width + x].a >= kOpaque; }

    bool HairWithinReach(int x, int y, Vec2i step) const {
        for (int n = 1; n <= kReach; ++n)
            if (IsHair(x + n * step.x, y + n * step.y))
                return true;
        return false;
    }

    // In an upright slit 7 pixels wide, even the first pixel has hair 1 and 7 steps away. The
    // level axis and both diagonals close, which makes three, while the axis along the slit finds
    // nothing. Beside a straight edge, hair lies on one side only and no axis closes.
    bool InGap(int x, int y) const {
        int closed = 0;
        for (const Vec2i& axis : kAxes)
            closed += HairWithinReach(x, y, axis) && HairWithinReach(x, y, -axis);
        return closed >= 2;
    }
};

/// How many hair pixels are in each box from the corner, to pass over the open space at a glance.
std::vector<int> CountHair(const Picture& picture) {
    // The extra row and column of zeros spare boxes that touch the border a special case.
    const int w = picture.width + 1;
    std::vector<int> sums(static_cast<std::size_t>(w) * (picture.height + 1));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            sums[(y + 1) * w + x + 1] =
                picture.IsHair(x, y) + sums[y * w + x + 1] + sums[(y + 1) * w + x] - sums[y * w + x];
    return sums;
}

} // namespace

void CloseNarrowGaps(Texture& hair) {
    Picture picture{hair.Width(), hair.Height(), hair.GetPixels32()};
    if (picture.pixels.empty())
        return;
    const std::vector<int> sums = CountHair(picture);
    const int w = picture.width + 1;
    // Four lookups count the hair in a box of up to 15 by 15 pixels, clipped to the picture; x1
    // and y1 are exclusive. The box holds every pixel that InGap can look at, so no gap pixel is
    // lost here.
    const auto hairNear = [&](int x, int y) {
        const int x0 = std::max(0, x - kReach), y0 = std::max(0, y - kReach);
        const int x1 = std::min(picture.width, x + kReach + 1), y1 = std::min(picture.height, y + kReach + 1);
        return sums[y1 * w + x1] - sums[y0 * w + x1] - sums[y1 * w + x0] + sums[y0 * w + x0] > 0;
    };

    std::vector<int> gap;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (!picture.IsHair(x, y) && hairNear(x, y) && picture.InGap(x, y))
                gap.push_back(y * picture.width + x);
    if (gap.empty())
        return;

    // Ring by ring from the hair inwards, each pixel the mean of its neighbours that are hair or filled.
    std::vector<bool> known(picture.pixels.size());
    for (std::size_t i = 0; i < known.size(); ++i)
        known[i] = picture.pixels[i].a >= kOpaque;
    // A pass that fills nothing ends the loop. Gap pixels with no chain of neighbours to solid
    // hair then stay as they were.
    for (bool grew = true; grew && !gap.empty();) {
        grew = false;
        // Results wait here until the pass is over; written at once, they would make the outcome
        // depend on the scanning order.
        std::vector<std::pair<int, Color32>> ring;
        std::vector<int> left;
        for (const int i : gap) {
            const int x = i % picture.width, y = i / picture.width;
            Vec3 colour{0};
            float weight = 0;
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!picture.Inside(x + dx, y + dy) || !known[(y + dy) * picture.width + x + dx])
                        continue;
                    const Color32 near = picture.pixels[(y + dy) * picture.width + x + dx];
                    // Weighted by alpha, so fainter pixels colour less: reds of 200 at alpha 255
                    // and 100 at alpha 128 give 63800 / 383, or 167, with a plain mean alpha of
                    // 192.
                    colour += Vec3{near.r, near.g, near.b} * static_cast<float>(near.a);
                    weight += near.a;
                    ++count;
                }
            // Also keeps the division below from a zero weight, since known pixels have an alpha
            // of at least 128.
            if (count == 0) {
                left.push_back(i);
                continue;
            }
            const auto byte = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
            colour /= weight;
            ring.emplace_back(i,
                              Color32{byte(colour.x), byte(colour.y), byte(colour.z), byte(weight / count)});
        }
        for (const auto& [i, colour] : ring) {
            picture.pixels[i] = colour;
            known[i] = true;
            grew = true;
        }
        gap = std::move(left);
    }
    hair.SetPixels32(picture.pixels);
    hair.Apply();
}
