#pragma once

#include "cast/base/View.h"
#include "cast/face/Features.h"
#include "cast/figure/Body.h"

namespace bake::cast {

/// Everything that is painted on the lit skin of one side: eyes, brows, lips and complexion.
Canvas PaintFace(const Character& character, const Body& body, Side side, Expression expression);

} // namespace bake::cast
