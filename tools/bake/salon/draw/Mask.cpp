/*
 * Blurs coverage and carries it to and from cairo's 8-bit alpha surfaces. The blur handles rows
 * and then columns, with three running means over each line, so its cost per pixel hardly depends
 * on the radius.
 */
#include "salon/draw/Mask.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace bake::salon {
namespace {

/// A running mean; `radius` may be fractional, and the ends of the line repeat.
void BoxBlur(std::span<const float> in, std::span<float> out, double radius) {
    const int size = static_cast<int>(in.size());
    const int whole = static_cast<int>(radius);
    const auto at = [&](int i) { return in[std::clamp(i, 0, size - 1)]; };
    // A radius of 1.5 takes three whole samples and half of one at each end, a weight of 4 in all.
    const double share = 1 / (2 * radius + 1);
    double sum = 0;
    for (int i = -whole; i <= whole; ++i)
        sum += at(i);
    for (int i = 0; i < size; ++i) {
        out[i] =
            static_cast<float>((sum + (radius - whole) * (at(i - whole - 1) + at(i + whole + 1))) * share);
        // Slides the window on by one: a sample enters on the right and one leaves on the left.
        sum += at(i + whole + 1) - at(i - whole);
    }
}

void BlurLines(std::vector<float>& values, int lines, int lineStep, int length, int step, double radius) {
    std::vector<float> a(length), b(length);
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i)
            a[i] = values[line * lineStep + i * step];
        // The two buffers swap roles because BoxBlur still reads its input while it writes; the
        // third pass ends in b.
        BoxBlur(a, b, radius);
        BoxBlur(b, a, radius);
        BoxBlur(a, b, radius);
        for (int i = 0; i < length; ++i)
            values[line * lineStep + i * step] = b[i];
    }
}

} // namespace

void Mask::Blur(double sigma) {
    if (sigma <= 0 || values.empty())
        return;
    // Three means of radius r have a variance of r(r + 1), and this solves that for sigma squared.
    // A sigma of 2 gives about 1.56.
    const double radius = std::sqrt(sigma * sigma + 0.25) - 0.5;
    BlurLines(values, height, width, width, 1, radius);
    BlurLines(values, width, 1, height, width, radius);
}

Mask::Surface Mask::BlankSurface() const {
    return {cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy};
}

void Mask::Read(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    // Cairo may pad the rows of an A8 surface, so the width cannot stand in for the stride.
    const int stride = cairo_image_surface_get_stride(surface);
    values.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            At(x, y) = bytes[y * stride + x] / 255.f;
}

Mask::Surface Mask::ToSurface() const {
    Surface surface = BlankSurface();
    unsigned char* bytes = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes[y * stride + x] =
                static_cast<unsigned char>(std::clamp(values[y * width + x], 0.f, 1.f) * 255 + 0.5f);
    // Cairo has to be told that its pixels were written directly.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace bake::salon
