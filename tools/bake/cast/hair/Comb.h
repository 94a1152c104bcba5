#pragma once

#include "cast/figure/Body.h"
#include "cast/hair/Lock.h"

#include <functional>

namespace bake::cast {

/// How one lock is laid over the head.
struct Comb {
    /// The way it is combed at each place.
    std::function<vec3(vec3)> flow;
    float length = 6;
    /// It ends on falling below this height.
    float hemY = -2.8f;
    /// How far it stands off the skull, and the length over which it gets there.
    float height = 0.1f;
    float rise = 0.2f;
    /// How much further off it stands with each unit of length.
    float lift = 0;
    /// It follows the skull down to this height, and hangs below it.
    float clingY = 0;
    /// The side (1 or -1) on which it is led round the face, or 0 to let it fall there.
    float roundFace = 0;
    /// Further degrees by which it keeps back from the face.
    float margin = 0;
    /// It ends where it would hang over the face below this height.
    float browY = -10;
};

/// Lays a lock from its root over the skull and the shoulders.
std::vector<Knot> Drape(const Body& body, vec3 root, const Comb& comb);

/// Bends the last part of a hanging lock outwards, or inwards for a negative amount.
void Flick(std::vector<Knot>& knots, float amount);

/// Draws the ends of neighbouring locks together into tresses of about `size` locks, by a `strength` up to 1.
void Clump(std::span<Lock> locks, int size, float strength);

/// Knots along a curve, facing away from the head.
std::vector<Knot> Follow(const Bezier<vec3>& curve);

} // namespace bake::cast
