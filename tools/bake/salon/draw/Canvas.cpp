/*
 * Wraps Cairo for drawing shapes and gradients. Transforms and clips last as long as the scope
 * that set them, so callers draw in units of their own. Shapes are either painted directly or
 * rasterised to a mask in canvas pixels, which `Stamp` then colours. Cairo's drawing errors are
 * not checked until `Save`.
 */
#include "salon/draw/Canvas.h"

#include "salon/draw/Mask.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake::salon {
namespace {

// The points are one flat list: a move or line takes one, a curve three and a close none, so the
// counts must match the verbs.
void Trace(cairo_t* cr, const Shape& shape) {
    cairo_new_path(cr);
    const Point* p = shape.points.data();
    for (const Shape::Verb verb : shape.verbs) {
        switch (verb) {
        case Shape::Verb::Move:
            cairo_move_to(cr, p->x, p->y);
            ++p;
            break;
        case Shape::Verb::Line:
            cairo_line_to(cr, p->x, p->y);
            ++p;
            break;
        case Shape::Verb::Curve:
            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            p += 3;
            break;
        case Shape::Verb::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

void Draw(cairo_t* cr, const Shape& shape) {
    Trace(cr, shape);
    // Keeps the path, which the stroke below still needs.
    if (shape.filled)
        cairo_fill_preserve(cr);
    if (shape.lineWidth > 0) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, shape.lineWidth);
        cairo_stroke(cr);
    }
    // Clears what is left of the path when there was no stroke.
    cairo_new_path(cr);
}

} // namespace

Paint::Paint(Color c) : Paint(cairo_pattern_create_rgba(c.r, c.g, c.b, c.a), {}) {}

Paint::Paint(cairo_pattern_t* gradient, std::initializer_list<Color> colors)
    : pattern(gradient, cairo_pattern_destroy) {
    double index = 0;
    // Spaces the stops evenly: three colours fall at 0, 0.5 and 1. A gradient needs at least two,
    // as the spacing divides by one less than their number.
    for (const Color& c : colors)
        cairo_pattern_add_color_stop_rgba(gradient, index++ / (colors.size() - 1), c.r, c.g, c.b, c.a);
}

Paint Linear(Point from, Point to, std::initializer_list<Color> colors) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors};
}

Paint Vertical(double top, double bottom, std::initializer_list<Color> colors) {
    return Linear({0, top}, {0, bottom}, colors);
}

Paint Radial(Point centre, double radius, std::initializer_list<Color> colors) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colors};
}

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {}

// The scope restores the state when it is destroyed, so the caller must keep it in a variable
// while drawing.
Canvas::Scope Canvas::Push() {
    cairo_save(context.get());
    return {context.get(), cairo_restore};
}

// Points are turned first, then scaled, then moved, so `origin` is in the outer units. With origin
// (32, 32) and scale 32, the square from -1 to 1 fills a canvas of 64 pixels.
Canvas::Scope Canvas::Place(Point origin, double scale, double degrees) {
    Scope scope = Push();
    cairo_translate(context.get(), origin.x, origin.y);
    cairo_scale(context.get(), scale, scale);
    cairo_rotate(context.get(), glm::radians(degrees));
    return scope;
}

Canvas::Scope Canvas::Side(int side) {
    Scope scope = Push();
    // A side of -1 mirrors x and 1 changes nothing; 0 would leave a matrix that cannot be
    // inverted.
    cairo_scale(context.get(), side, 1);
    return scope;
}

// Only the outline counts here; the shape's line width is ignored.
Canvas::Scope Canvas::Clip(const Shape& area) {
    Scope scope = Push();
    Trace(context.get(), area);
    cairo_clip(context.get());
    return scope;
}

void Canvas::Cover(const Paint& paint) {
    cairo_set_source(context.get(), paint.pattern.get());
    cairo_paint(context.get());
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    cairo_set_source(context.get(), paint.pattern.get());
    Draw(context.get(), shape);
}

double Canvas::PixelsPerUnit() const {
    // Measures along x only, which is enough while both axes have the same scale.
    Point unit{1, 0};
    cairo_user_to_device_distance(context.get(), &unit.x, &unit.y);
    return glm::length(unit);
}

Mask Canvas::Rasterise(const Shape& shape, double blurPixels) const {
    cairo_matrix_t placement;
    cairo_get_matrix(context.get(), &placement);
    const Point size{Width(), Height()};
    const double reach = 3 * blurPixels + 2;
    const double margin = reach + shape.lineWidth / 2 * PixelsPerUnit();
    // Starts inside out, so the first point sets both corners and a shape without points ends with
    // an extent of 0.
    Point low = size + reach, high(-reach);
    // A curve stays within the hull of its control points, so boxing those is enough.
    for (Point point : shape.points) {
        cairo_matrix_transform_point(&placement, &point.x, &point.y);
        low = glm::min(low, point - margin);
        high = glm::max(high, point + margin);
    }
    // Keeps a border of `reach` around the canvas, because blur can carry paint in from outside: a
    // blur of 4 pixels keeps 14.
    const glm::ivec2 corner = glm::floor(glm::max(low, -reach));
    const glm::ivec2 extent = glm::max(glm::ivec2(glm::ceil(glm::min(high, size + reach))) - corner, 0);
    return Mask::Of(corner.x, corner.y, extent.x, extent.y, [&](cairo_t* cr) {
        cairo_transform(cr, &placement);
        Draw(cr, shape);
    });
}

void Canvas::Stamp(const Mask& mask, Color color) {
    const Scope scope = Push();
    // The mask is already in canvas pixels, so the current transform must not apply a second time.
    cairo_identity_matrix(context.get());
    cairo_set_source(context.get(), Paint(color).pattern.get());
    cairo_mask_surface(context.get(), mask.ToSurface().get(), mask.left, mask.top);
}

Canvas Canvas::Resized(int width, int height) const {
    Canvas resized(width, height);
    const Scope scope = resized.Push();
    cairo_t* cr = resized.context.get();
    cairo_scale(cr, 1.0 * width / Width(), 1.0 * height / Height());
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // Repeats the edge pixels, or filtering would blend the borders with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    return resized;
}

void Canvas::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    // A Cairo context keeps its first error, so a drawing call that failed earlier is reported
    // here.
    cairo_status_t status = cairo_status(context.get());
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

} // namespace bake::salon
