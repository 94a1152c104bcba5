/*
 * Passes the current positions of two objects to one of three scene paint calls, chosen by Paint,
 * anew in each frame.
 */
#include "painting/samples/Vexl_PaintBetween.h"

#include "painting/Vexl_Paintable.h"

namespace painting {

void Vexl_PaintBetween::OnFrame() {
    // Until both ends are set nothing is painted, since one of the positions would be missing.
    if (!Start || !End)
        return;
    const engine::Vec3 start = Start->Position();
    const engine::Vec3 end = End->Position();
    switch (Paint) {
    case PaintType::NearestRaycast:
        return Vexl_Paintable::ScenePaintBetweenNearestRaycast(Brush, start, end, LayerMask, GroupMask);
    case PaintType::All:
        return Vexl_Paintable::ScenePaintBetweenAll(Brush, start, end, LayerMask, GroupMask);
    case PaintType::Nearest:
        return Vexl_Paintable::ScenePaintBetweenNearest(Brush, start, end, LayerMask, GroupMask);
    }
}

} // namespace painting
