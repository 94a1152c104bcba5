/*
 * Holds the settings that OnFrame reads afresh in each frame, so a changed end, brush, mask or
 * search kind takes effect at the next one.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "painting/Vexl_Group.h"
#include "painting/brush/Vexl_Brush.h"

namespace painting {

/// Paints what lies between two objects, in every frame.
class Vexl_PaintBetween : public engine::Component {
public:
    enum class PaintType { NearestRaycast, All, Nearest };

    // With either end unset, OnFrame returns without painting.
    engine::Handle<engine::Transform> Start;
    engine::Handle<engine::Transform> End;
    engine::LayerMask LayerMask = engine::kAllLayers;
    Vexl_GroupMask GroupMask = kAllGroups;
    PaintType Paint = PaintType::NearestRaycast;
    Vexl_Brush Brush;

protected:
    void OnFrame() override;
};

} // namespace painting
