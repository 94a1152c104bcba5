#pragma once

#include "cast/Character.h"

#include <vector>

namespace bake::cast {

struct Knot {
    vec3 position;
    /// The way that the mass of hair faces here, which is what makes it read as one lit form.
    vec3 outward;
};

/// A guide curve, and the bundle of strands that follows it.
struct Lock {
    std::vector<Knot> knots;
    HairTexture texture = HairTexture::Straight;
    float radius = 0.12f;
    /// Thickness as a share of width.
    float flatness = 0.45f;
    /// How full the end is: 0 comes to a point.
    float tip = 0.15f;
    /// The radius at the root, as a share of `radius`.
    float root = 1;
    /// Lightens or darkens it; the locks of a tress share one.
    float tone = 0;
    /// Strands that would start outside the hairline are left out.
    bool onScalp = true;
    /// Whether it takes the colour of the tips and streaks.
    bool dyed = true;
    /// For a band, which is not hair-coloured.
    std::optional<Colour> colour;
};

using Locks = std::vector<Lock>;

/// Away from the head, and level below it.
inline vec3 AwayFromHead(vec3 p) {
    return Unit({p.x, p.y > 0 ? p.y : 0.25f * std::max(p.y, -1.f), p.z});
}

float PathLength(std::span<const Knot> knots);

/// The same path with knots about `step` apart.
std::vector<Knot> Resample(std::span<const Knot> knots, float step);

/// Rounds the path's corners and keeps its ends.
void Smooth(std::vector<Knot>& knots, int passes);

/// Axes that travel along a path without twisting, `up` keeping as near to the outward direction as it can.
struct Frame {
    vec3 up;
    vec3 across;

    vec3 Round(float angle) const { return across * std::cos(angle) + up * std::sin(angle); }
};

std::vector<Frame> Frames(std::span<const Knot> knots);

} // namespace bake::cast
