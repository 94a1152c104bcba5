#pragma once

#include "cast/base/Picture.h"

namespace bake::cast {

/// Finds the polygon, in pixels, within which the game holds hair to be rooted. It covers `rooted`, and
/// reaches out to hair whose roots are hidden on this side. Wisps that it does not hold are cleared from
/// `hair`, so that the first snip drops only what was snipped.
std::vector<vec2> FitScalp(Picture& hair, const Grid<float>& rooted);

} // namespace bake::cast
