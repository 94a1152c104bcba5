/*
 * Builds outlines as a list of verbs with a matching list of points, which must be read in step.
 * Boxes, arches and ellipses all come from one rounded box, and other figures are drawn with the
 * path calls or read from path data. Transformations return changed copies and work on the points
 * alone, while the drawing calls change the shape in place and can be chained.
 */
#include "salon/draw/Shape.h"

#include <glm/trigonometric.hpp>

#include <sstream>
#include <stdexcept>
#include <string>

namespace bake::salon {
namespace {

/// Continues the shape by a quarter ellipse that leans into `corner`.
void RoundCorner(Shape& shape, Point corner, Point to) {
    // With this handle a cubic keeps very close to a quarter circle: for radius 1 its middle lies
    // at 0.7071 on both axes.
    constexpr double kCircleHandle = 0.5523;
    const Point from = shape.points.back();
    shape.CurveTo(from + (corner - from) * kCircleHandle, to + (corner - to) * kCircleHandle, to);
}

// `top` and `bottom` hold the horizontal and vertical radii of the corners at that end. The
// outline runs clockwise from the left side. A zero radius shrinks the curve to a point and leaves
// a square corner. Nothing limits the radii, so they must fit the box.
Shape RoundedBox(Point low, Point high, Point top, Point bottom) {
    Shape shape;
    RoundCorner(shape.MoveTo({low.x, low.y + top.y}), low, {low.x + top.x, low.y});
    RoundCorner(shape.LineTo({high.x - top.x, low.y}), {high.x, low.y}, {high.x, low.y + top.y});
    RoundCorner(shape.LineTo({high.x, high.y - bottom.y}), high, {high.x - bottom.x, high.y});
    RoundCorner(shape.LineTo({low.x + bottom.x, high.y}), {low.x, high.y}, {low.x, high.y - bottom.y});
    return shape.Close();
}

} // namespace

// With y down, 0 is right, 90 is down and -90 is up.
Point Polar(double radius, double degrees) {
    return radius * Point{glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

Shape& Shape::MoveTo(Point to) {
    verbs.push_back(Verb::Move);
    points.push_back(to);
    return *this;
}

Shape& Shape::LineTo(Point to) {
    // A first point has nothing to join, so it becomes a Move; Polygon and Star rely on this to
    // start their loops.
    verbs.push_back(points.empty() ? Verb::Move : Verb::Line);
    points.push_back(to);
    return *this;
}

Shape& Shape::CurveTo(Point control1, Point control2, Point to) {
    verbs.push_back(Verb::Curve);
    points.insert(points.end(), {control1, control2, to});
    return *this;
}

Shape& Shape::QuadTo(Point control, Point to) {
    // Raises the quadratic to an equal cubic, whose handles go two thirds of the way to the
    // control. The shape must already have a point to start from.
    return CurveTo((points.back() + control * 2.0) / 3.0, (to + control * 2.0) / 3.0, to);
}

Shape& Shape::Close() {
    verbs.push_back(Verb::Close);
    return *this;
}

Shape Shape::Stroked(double width) const {
    // Any earlier fill or line width is replaced.
    return {verbs, points, false, width};
}

Shape Shape::Grown(double margin) const {
    // The line is centred on the edge and half of it falls inside, hence twice the margin.
    return {verbs, points, filled, lineWidth + 2 * margin};
}

Shape Shape::Mapped(const std::function<Point(Point)>& map) const {
    Shape shape = *this;
    // Control points are mapped too, but the line width is not, so scaling a stroked shape leaves
    // its line as thick as before.
    for (Point& point : shape.points)
        point = map(point);
    return shape;
}

Shape Shape::Moved(Point by) const {
    return Mapped([by](Point p) { return p + by; });
}

Shape Shape::Turned(double degrees) const {
    // Turns the x and y parts separately: (0, -1) turned by 90 becomes (1, 0), so up goes to the
    // right.
    return Mapped([degrees](Point p) { return Polar(p.x, degrees) + Polar(p.y, degrees + 90); });
}

Shape Shape::Mirrored() const {
    return *this + Mapped([](Point p) { return Point{-p.x, p.y}; });
}

Shape& Shape::operator+=(const Shape& other) {
    // An empty shape takes over the other's fill and line width as well; otherwise the left side's
    // are kept and the other's dropped.
    if (verbs.empty())
        return *this = other;
    verbs.insert(verbs.end(), other.verbs.begin(), other.verbs.end());
    points.insert(points.end(), other.points.begin(), other.points.end());
    return *this;
}

Shape Path(std::string_view data) {
    std::istringstream in{std::string(data)};
    const auto read = [&] {
        Point point{};
        if (!(in >> point.x >> point.y))
            throw std::invalid_argument("a number is missing in the path " + std::string(data));
        return point;
    };
    Shape shape;
    // Each segment needs its own letter and numbers are parted by spaces: a repeated pair without
    // a letter, or a comma, throws.
    for (char command = 0; in >> command;) {
        if (command == 'M') {
            shape.MoveTo(read());
        } else if (command == 'L') {
            shape.LineTo(read());
        } else if (command == 'Q') {
            // Braces guarantee that the points are read from left to right, which function
            // arguments would not.
            const Point p[] = {read(), read()};
            shape.QuadTo(p[0], p[1]);
        } else if (command == 'C') {
            const Point p[] = {read(), read(), read()};
            shape.CurveTo(p[0], p[1], p[2]);
        } else if (command == 'Z') {
            shape.Close();
        } else {
            throw std::invalid_argument("unknown command in the path " + std::string(data));
        }
    }
    return shape;
}

Shape Line(Point from, Point to, double width) {
    return Shape().MoveTo(from).LineTo(to).Stroked(width);
}

Shape Polygon(std::initializer_list<Point> corners) {
    Shape shape;
    for (const Point corner : corners)
        shape.LineTo(corner);
    return shape.Close();
}

Shape Box(double x, double y, double width, double height, double radius) {
    return RoundedBox({x, y}, {x + width, y + height}, Point(radius), Point(radius));
}

Shape Arch(double x, double y, double width, double height) {
    return RoundedBox({x, y}, {x + width, y + height}, Point(width / 2), Point(0));
}

Shape Ellipse(Point centre, double radiusX, double radiusY) {
    const Point radius{radiusX, radiusY};
    return RoundedBox(centre - radius, centre + radius, radius, radius);
}

Shape Circle(Point centre, double radius) {
    return Ellipse(centre, radius, radius);
}

Shape Star(Point centre, double radius, double innerRadius, int tips) {
    Shape shape;
    // Outer and inner corners alternate, starting at the top. Five tips make ten corners 36
    // degrees apart.
    for (int i = 0; i < 2 * tips; ++i)
        shape.LineTo(centre + Polar(i % 2 ? innerRadius : radius, 180.0 * i / tips - 90));
    return shape.Close();
}

Shape Sparkle(Point centre, double radius) {
    Shape shape;
    shape.MoveTo(centre + Polar(radius, 0));
    for (int angle = 90; angle <= 360; angle += 90)
        shape.QuadTo(centre + Polar(radius * 0.18, angle - 45), centre + Polar(radius, angle));
    return shape.Close();
}

Shape Heart(Point centre, double radius) {
    return Path("M0 -48 C20 -102 100 -92 100 -26 C100 24 44 58 0 90 C-44 58 -100 24 -100 -26 "
                "C-100 -92 -20 -102 0 -48 Z")
        .Mapped([=](Point p) { return centre + p * (radius / 100); });
}

Shape Leaf(double length, double width) {
    return Path("M0 0 C-80 -15 -55 -72 0 -100 C55 -72 80 -15 0 0 Z").Mapped([=](Point p) {
        // The path is 100 tall and bulges about 51 to each side, so `width` is very nearly the
        // full width.
        return p * Point{width, length} / 100.0;
    });
}

} // namespace bake::salon
