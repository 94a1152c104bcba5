#pragma once

#include "engine/Math.h"

namespace painting {

/// One of a mesh's two sets of texture coordinates.
enum class Vexl_CoordType { UV1, UV2 };

/// (0, 0) for a value that names neither set.
inline engine::Vec2 ChooseUV(Vexl_CoordType coord, engine::Vec2 first, engine::Vec2 second) {
    return coord == Vexl_CoordType::UV1 ? first : coord == Vexl_CoordType::UV2 ? second : engine::Vec2{};
}

} // namespace painting
