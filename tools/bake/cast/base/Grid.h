/*
 * Stores values row by row in one vector, fills such a grid from a function and blurs it. Plain
 * indexing has no range check, so callers stay within the grid or use Nearest, which repeats the
 * edge cells. Blur relies on that at the borders.
 */
#pragma once

#include "cast/base/Math.h"

#include <vector>

namespace bake::cast {

/// A rectangle of values, with row 0 at the top.
template <typename T>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<T> cells;

    Grid() = default;
    Grid(int width, int height, T fill = T(0))
        : width(width), height(height), cells(std::size_t(width) * height, fill) {}

    T& operator()(int x, int y) { return cells[std::size_t(y) * width + x]; }
    const T& operator()(int x, int y) const { return cells[std::size_t(y) * width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const T& Nearest(int x, int y) const { return (*this)(clamp(x, 0, width - 1), clamp(y, 0, height - 1)); }
};

/// Makes a grid from `value(x, y)`.
template <typename Function>
auto Tabulate(int width, int height, Function value) {
    // The function's result type becomes the cell type, and it is called once for each cell, row
    // by row.
    Grid<decltype(value(0, 0))> grid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grid(x, y) = value(x, y);
    return grid;
}

/// A tent blur that reaches twice `radius`.
template <typename T>
Grid<T> Blur(Grid<T> grid, int radius) {
    // Two box passes make the tent: for radius 1 the weights along a row are 1, 2, 3, 2, 1, over
    // 9.
    const float scale = 1.f / (2 * radius + 1);
    Grid<T> across(grid.width, grid.height);
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < grid.height; ++y) {
            T sum(0);
            for (int x = -radius; x <= radius; ++x)
                sum += grid.Nearest(x, y);
            for (int x = 0; x < grid.width; ++x) {
                across(x, y) = sum * scale;
                // The window slides by adding the cell that enters and taking off the one that
                // leaves, so the cost per cell does not grow with the radius.
                sum += grid.Nearest(x + radius + 1, y) - grid.Nearest(x - radius, y);
            }
        }
        std::vector<T> sums(grid.width, T(0));
        for (int y = -radius; y <= radius; ++y)
            for (int x = 0; x < grid.width; ++x)
                sums[x] += across.Nearest(x, y);
        for (int y = 0; y < grid.height; ++y)
            for (int x = 0; x < grid.width; ++x) {
                grid(x, y) = sums[x] * scale;
                sums[x] += across.Nearest(x, y + radius + 1) - across.Nearest(x, y - radius);
            }
    }
    return grid;
}

} // namespace bake::cast
