#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

namespace bake::salon {

/// Coverage, 0..1, of a rectangle of a picture's pixels.
struct Mask {
    using Surface = std::shared_ptr<cairo_surface_t>;

    int left = 0, top = 0, width = 0, height = 0;
    std::vector<float> values;

    /// Takes the coverage from what `draw` paints, in the picture's pixel coordinates.
    template <class Draw>
    static Mask Of(int left, int top, int width, int height, Draw draw) {
        Mask mask{left, top, width, height};
        const Surface surface = mask.BlankSurface();
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                         cairo_destroy);
        cairo_translate(context.get(), -left, -top);
        draw(context.get());
        mask.Read(surface.get());
        return mask;
    }

    float& At(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    /// Close to a Gaussian of that deviation.
    void Blur(double sigma);
    Surface ToSurface() const;

    Surface BlankSurface() const;
    void Read(cairo_surface_t* surface);
};

} // namespace bake::salon
