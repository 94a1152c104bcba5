#pragma once

#include "cast/base/Grid.h"

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace bake::cast {

/// Colours premultiplied by alpha.
using Picture = Grid<vec4>;

struct Box {
    ivec2 corner;
    ivec2 size;
};

inline vec4 Over(vec4 top, vec4 bottom) {
    return top + bottom * (1 - top.a);
}

/// Averages the four samples of every pixel, given `sample(column, row)`.
template <typename Function>
Picture Resolve(int width, int height, Function sample) {
    return Tabulate(width, height, [&](int x, int y) {
        return 0.25f * (sample(2 * x, 2 * y) + sample(2 * x + 1, 2 * y) + sample(2 * x, 2 * y + 1) +
                        sample(2 * x + 1, 2 * y + 1));
    });
}

void Draw(Picture& target, const Picture& source, ivec2 corner = {0, 0});

/// The smallest box round everything that can be seen; of no size for an empty picture.
Box VisibleBounds(const Picture& picture);

/// Averages a square of the picture down to `size` pixels each way.
Picture Shrink(const Picture& picture, ivec2 corner, int side, int size);

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

CairoSurface MakeSurface(int width, int height);
vec4 ReadPixel(const unsigned char* pixels, int stride, int x, int y);
void SavePng(const Picture& picture, const std::filesystem::path& path);

} // namespace bake::cast
