#pragma once

#include "cast/hair/Growth.h"
#include "cast/hair/Lock.h"

namespace bake::cast {

struct StrandPoint {
    vec3 position;
    vec3 normal;
    Colour colour;
    float radius;
    float gloss;
    /// Moves the highlight along the strand, which keeps its edge from being a line.
    float glint;
    /// False at a root.
    bool joinsPrevious;
};

/// Every strand, end to end.
using Strands = std::vector<StrandPoint>;

/// Fills the locks with strands, waved, curled, twisted or plaited as their texture asks.
Strands SpinStrands(const Locks& locks, const Character& character, const Growth& growth);

/// The short hairs that clippers leave on the scalp, and those of a short beard.
Strands SpinStubble(const Character& character, const Body& body, const Growth& growth);

} // namespace bake::cast
