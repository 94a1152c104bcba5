#pragma once

#include "cast/figure/Body.h"
#include "cast/figure/Mesh.h"

namespace bake::cast {

/// Everything that the skin layer shows: the bald head, the cape and whatever is worn.
Mesh BuildFigure(const Character& character, const Body& body);

} // namespace bake::cast
