#pragma once

#include "salon/draw/Color.h"
#include "salon/draw/Shape.h"

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace bake::salon {

struct Mask;

/// A colour or a gradient; a gradient's colours are evenly spaced.
struct Paint {
    Paint(Color color);
    Paint(cairo_pattern_t* gradient, std::initializer_list<Color> colors);

    std::shared_ptr<cairo_pattern_t> pattern;
};

Paint Linear(Point from, Point to, std::initializer_list<Color> colors);
Paint Vertical(double top, double bottom, std::initializer_list<Color> colors);
Paint Radial(Point centre, double radius, std::initializer_list<Color> colors);

/// A picture being painted. Light falls from its upper left, however the things in it are turned.
class Canvas {
public:
    /// Undoes a placement or a clip when it goes out of scope.
    using Scope = std::unique_ptr<cairo_t, decltype(&cairo_restore)>;

    Canvas(int width, int height);

    int Width() const { return cairo_image_surface_get_width(surface.get()); }
    int Height() const { return cairo_image_surface_get_height(surface.get()); }

    [[nodiscard]] Scope Place(Point origin, double scale = 1, double degrees = 0);
    /// Reflects in the line x = 0 when `side` is -1.
    [[nodiscard]] Scope Side(int side);
    [[nodiscard]] Scope Clip(const Shape& area);

    void Cover(const Paint& paint);
    void Fill(const Shape& shape, const Paint& paint);
    /// Fills out of focus.
    void Soft(const Shape& shape, Color color, double blur);
    /// The shadow of a shape that stands `distance` off what is behind it.
    void Shadow(const Shape& shape, double distance, double strength = 0.3);
    /// The shadow that the rim of an opening throws into it.
    void Recess(const Shape& area, double depth, double strength = 0.35);
    void Glow(Point centre, double radius, Color color);
    /// Fills with rounded, lit edges about `bevel` wide.
    void Raised(const Shape& shape, Color color, double bevel, double gloss = 0.25);
    /// Lights the edges of a shape that is already painted.
    void Bevel(const Shape& shape, Color shade, double bevel, double gloss);

    // These work on everything painted so far, in pixels, and need no placement to be in force.
    void AddRim(Color color, double width);
    void AddDropShadow(double distance, double strength);
    void Vignette(double strength);
    void Defocus(double blur);
    Canvas Resized(int width, int height) const;

    void Save(const std::filesystem::path& file) const;

private:
    Scope Push();
    double PixelsPerUnit() const;
    /// Empty where the shape and its blur lie wholly off the picture.
    Mask Rasterise(const Shape& shape, double blurPixels) const;
    void Stamp(const Mask& mask, Color color);

    std::shared_ptr<cairo_surface_t> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace bake::salon
