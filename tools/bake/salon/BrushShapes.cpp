#include "salon/Picture.h"

#include <fmt/core.h>

#include <utility>

namespace bake::salon {
namespace {

// Each shape fills the square from -1 to 1. A stroke stamps every 0.4 brush widths at most, in any
// direction, so the cutting shapes are solid wherever two stamps must meet.

/// A solid core in a faint rim, which takes some strands and spares others.
void Scissors(Canvas& c) {
    c.Cover(Radial({0, 0}, 0.98,
                   {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite.Alpha(0.4), kWhite.Alpha(0.12),
                    kWhite.Alpha(0.03), kWhite.Alpha(0)}));
}

void Clippers(Canvas& c) {
    c.Soft(Box(-0.88, -0.88, 1.76, 1.76, 0.55), kWhite, 0.04);
}

/// A raised cosine: stamps half a width apart add up to an even band.
void Fade(Canvas& c) {
    c.Cover(Radial({0, 0}, 0.98,
                   {kWhite, kWhite.Alpha(0.9), kWhite.Alpha(0.65), kWhite.Alpha(0.35), kWhite.Alpha(0.1),
                    kWhite.Alpha(0)}));
}

void Razor(Canvas& c) {
    c.Fill(Box(-0.94, -0.8, 1.88, 1.6, 0.5), kWhite);
}

void Spray(Canvas& c) {
    c.Cover(Radial(
        {0, 0}, 0.98,
        {kWhite, kWhite, kWhite.Alpha(0.85), kWhite.Alpha(0.45), kWhite.Alpha(0.12), kWhite.Alpha(0)}));
}

void Comb(Canvas& c) {
    for (int tooth = -2; tooth <= 2; ++tooth)
        c.Fill(Leaf(1.8, 0.17).Moved({tooth * 0.39, 0.9}), kWhite);
}

} // namespace

Pictures BrushShapes() {
    const std::pair<const char*, void (*)(Canvas&)> shapes[] = {
        {"scissors", Scissors}, {"clippers", Clippers}, {"fade", Fade},
        {"razor", Razor},       {"spray", Spray},       {"comb", Comb}};
    const std::pair<const char*, int> sizes[] = {{"small", 32}, {"medium", 64}, {"large", 128}};
    Pictures pictures;
    for (const auto& shape : shapes) {
        for (const auto& size : sizes) {
            const auto draw = [paint = shape.second, pixels = size.second] {
                Canvas canvas(pixels, pixels);
                const auto centred = canvas.Place(Point(pixels / 2.0), pixels / 2.0);
                paint(canvas);
                return canvas;
            };
            pictures.push_back({fmt::format("brushes/{}-{}", shape.first, size.first), draw});
        }
    }
    return pictures;
}

} // namespace bake::salon
