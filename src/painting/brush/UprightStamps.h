#pragma once

#include "painting/brush/Stamp.h"

// Quick forms of the two modes that a haircut stamps hundreds of times a frame. They take unturned stamps
// without a detail texture on four-byte pixels; for any other they give false and paint nothing.

namespace painting {

bool TryEraseUpright(const Stamp& stamp);
bool TryBlendUpright(const Stamp& stamp);

} // namespace painting
