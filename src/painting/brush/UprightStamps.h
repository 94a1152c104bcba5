#pragma once

#include "painting/brush/Stamp.h"

// Quick forms of the two modes that a haircut stamps hundreds of times a frame. They take unturned stamps on
// four-byte pixels, with no detail or one that matches the canvas pixel for pixel; for any other they give
// false and paint nothing.

namespace painting {

bool TryEraseUpright(const Stamp& stamp);
bool TryBlendUpright(const Stamp& stamp);

} // namespace painting
