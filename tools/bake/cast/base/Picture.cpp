/*
 * Composites, measures, shrinks and saves pictures of premultiplied floats, and links them to
 * cairo's packed 32-bit pixels. MakeSurface supplies the memory, ReadPixel turns one packed pixel
 * into floats, and SavePng packs a whole picture before cairo writes it. Both rely on the same
 * channel order, so they must change together.
 */
#include "cast/base/Picture.h"

#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

namespace bake::cast {

// The source must fit inside the target at that corner, as nothing is cut off.
void Draw(Picture& target, const Picture& source, ivec2 corner) {
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            vec4& pixel = target(corner.x + x, corner.y + y);
            pixel = Over(source(x, y), pixel);
        }
}

Box VisibleBounds(const Picture& picture) {
    ivec2 low(picture.width, picture.height);
    ivec2 high(0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture(x, y).a > 1.f / 255) {
                low = min(low, ivec2(x, y));
                // The far corner lies one past the pixel, so a lone pixel at (5, 7) gives size (1,
                // 1).
                high = max(high, ivec2(x + 1, y + 1));
            }
    // With nothing visible, high stays below low, and max turns the negative size into 0.
    return {low, max(high - low, 0)};
}

Picture Shrink(const Picture& picture, ivec2 corner, int side, int size) {
    const float step = float(side) / size;
    const auto overlap = [step](int source, int target) {
        return std::min(source + 1.f, (target + 1) * step) - std::max(float(source), target * step);
    };
    return Tabulate(size, size, [&](int x, int y) {
        vec4 sum(0);
        for (int row = int(y * step); row < (y + 1) * step; ++row)
            for (int column = int(x * step); column < (x + 1) * step; ++column)
                sum += picture.Nearest(corner.x + column, corner.y + row) *
                       (overlap(column, x) * overlap(row, y));
        // For side 3 and size 2 the step is 1.5: the first target pixel takes source 0 whole and
        // half of source 1, so the weights add up to 1.5 each way.
        return sum / (step * step);
    });
}

CairoSurface MakeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

vec4 ReadPixel(const unsigned char* pixels, int stride, int x, int y) {
    std::uint32_t argb;
    std::memcpy(&argb, pixels + std::size_t(y) * stride + 4 * x, sizeof argb);
    return vec4(argb >> 16 & 255, argb >> 8 & 255, argb & 255, argb >> 24) * (1.f / 255);
}

void SavePng(const Picture& picture, const std::filesystem::path& path) {
    const CairoSurface surface = MakeSurface(picture.width, picture.height);
    unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const vec4 pixel = picture(x, y);
            // Limits each colour to its alpha, as premultiplied pixels require. Adding 0.5 rounds
            // to the nearest byte, so 0.5 becomes 128.
            const glm::uvec4 bytes(clamp(pixel, 0.f, clamp(pixel.a, 0.f, 1.f)) * 255.f + 0.5f);
            const std::uint32_t argb = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
            std::memcpy(pixels + std::size_t(y) * stride + 4 * x, &argb, sizeof argb);
        }
    // The pixels were written directly, so cairo must be told before it reads them.
    cairo_surface_mark_dirty(surface.get());
    std::filesystem::create_directories(path.parent_path());
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str()))
        throw std::runtime_error(
            fmt::format("cannot write {}: {}", path.string(), cairo_status_to_string(status)));
}

} // namespace bake::cast
