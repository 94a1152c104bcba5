#pragma once

#include "engine/scene/Component.h"
#include "painting/Vexl_Group.h"
#include "painting/Vexl_Point.h"
#include "painting/brush/Vexl_Brush.h"

namespace painting {

/// Stamps its brush at the hits that it is handed.
class Vexl_Painter : public engine::Component {
public:
    Vexl_GroupMask GroupMask = kAllGroups;
    /// Limits nothing: every call paints, which a stroke's many stamps in one frame rely on.
    float Interval = 0;
    /// Weakens each stamp by its hit's `Distance01`, in place of the cap below.
    bool FadeByDistance = false;
    Vexl_Brush Brush;
    /// Painting lowers the brush's own opacity to this. A scene must raise it, or every stamp is empty.
    float MaxOpacity = 0;

    /// Moves the point painted last and paints it again, at its unchanged texture coordinates.
    virtual void PaintAt(engine::Vec2 position);
    /// Ignores null, and a point whose paintable is missing or destroyed.
    virtual void PaintAt(Vexl_Point* point);

protected:
    void OnFrame() override;

private:
    float cooldown = 0;
    Vexl_Point* savedPoint = nullptr;
};

/// Gives a painter's brush a preset colour.
class Vexl_PainterColor : public engine::Component {
public:
    engine::Handle<Vexl_Painter> Target;
    engine::Color Color = engine::Color::White();

    void ChangeColor();
};

} // namespace painting
