#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace bake::salon {

/// Y points down and angles are degrees, clockwise.
using Point = glm::dvec2;

Point Polar(double radius, double degrees);

/// An outline as a value: an area, a line of some width, or an area with such a line round it.
struct Shape {
    enum class Verb { Move, Line, Curve, Close };

    std::vector<Verb> verbs;
    std::vector<Point> points; ///< One for Move and Line, three for Curve.
    bool filled = true;
    double lineWidth = 0;

    Shape& MoveTo(Point to);
    Shape& LineTo(Point to);
    Shape& CurveTo(Point control1, Point control2, Point to);
    Shape& QuadTo(Point control, Point to);
    Shape& Close();

    /// The outline alone, drawn with a round pen.
    Shape Stroked(double width) const;
    /// Wider by `margin` all round, which also rounds the corners.
    Shape Grown(double margin) const;
    Shape Mapped(const std::function<Point(Point)>& map) const;
    Shape Moved(Point by) const;
    Shape Turned(double degrees) const;
    /// Together with its reflection in the line x = 0.
    Shape Mirrored() const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape shape, const Shape& other) { return shape += other; }
};

/// Reads SVG path data with the absolute commands M, L, Q, C and Z.
Shape Path(std::string_view data);
Shape Line(Point from, Point to, double width);
Shape Polygon(std::initializer_list<Point> corners);
Shape Box(double x, double y, double width, double height, double radius = 0);
/// A box whose top is a half circle.
Shape Arch(double x, double y, double width, double height);
Shape Ellipse(Point centre, double radiusX, double radiusY);
Shape Circle(Point centre, double radius);
Shape Star(Point centre, double radius, double innerRadius, int tips = 5);
Shape Sparkle(Point centre, double radius);
Shape Heart(Point centre, double radius);
/// Grows upwards from the origin.
Shape Leaf(double length, double width);

} // namespace bake::salon
