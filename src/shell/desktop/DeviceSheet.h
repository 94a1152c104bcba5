#pragma once

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

/// Marks an overlay that has the back key to itself while it is in front: a modal box, or one that stands
/// in for one of a phone's own screens. Back buttons under it ignore the key.
class DeviceSheet : public engine::Component {
public:
    static bool IsAnyShowing() {
        const engine::SceneObject* front = engine::HitTest(engine::Vec2{engine::Screen::Size()} / 2.f);
        return front && front->GetInParents<DeviceSheet>();
    }
};
