/*
 * Hands the brush to the paintable of a hit, its opacity faded or capped, and remembers the point
 * so that a bare position can repeat the stamp.
 */
#include "painting/Vexl_Painter.h"

#include "engine/Time.h"
#include "painting/Vexl_Paintable.h"

#include <algorithm>

namespace painting {

void Vexl_Painter::PaintAt(engine::Vec2 position) {
    if (!savedPoint)
        return;
    savedPoint->Position = {position, savedPoint->Position.z};
    PaintAt(savedPoint);
}

void Vexl_Painter::PaintAt(Vexl_Point* point) {
    if (!point || !point->Paintable)
        return;
    savedPoint = point;
    cooldown = Interval;

    Vexl_Brush& brush = FadeByDistance ? Brush.GetTempClone() : Brush;
    // Without fading, `brush` is the member itself, so the cap sticks: raising `MaxOpacity` later
    // does not bring back a lowered opacity.
    brush.Opacity =
        FadeByDistance ? brush.Opacity * (1 - point->Distance01) : std::min(brush.Opacity, MaxOpacity);
    point->Paintable->Paint(brush, point, GroupMask);
}

void Vexl_Painter::OnFrame() {
    cooldown -= engine::Time::Delta();
}

void Vexl_PainterColor::ChangeColor() {
    if (Target)
        Target->Brush.Color = Color;
}

} // namespace painting
