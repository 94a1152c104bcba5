#pragma once

#include "cast/Character.h"
#include "cast/base/View.h"
#include "cast/figure/Mesh.h"

namespace bake::cast {

/// The lit colour of a point of the figure.
Colour Shade(const Vertex& surface, Side side, const Outfit& outfit);

} // namespace bake::cast
