/*
 * While the key is held, sends a ray from the pointer into the scene each frame and raises `OnHit`
 * with what it finds.
 */
#include "painting/Vexl_HoldToRaycast.h"

#include "painting/Vexl_Helper.h"
#include "painting/Vexl_Paintable.h"

namespace painting {

Vexl_Point* Vexl_HoldToRaycast::GetPoint(const engine::Ray& ray) const {
    // The searches that the two enumerations share have the same values in both.
    return FindAlongRay(static_cast<RaySearch>(SearchUsing), ray, MaxDistance, LayerMask);
}

const std::vector<Vexl_Point*>* Vexl_HoldToRaycast::GetPoints(const engine::Ray& ray) const {
    if (SearchUsing != SearchType::BetweenAll)
        return nullptr;
    return &Vexl_Paintable::SceneFindBetweenAll(ray.origin, ray.PointAt(MaxDistance), LayerMask, false);
}

void Vexl_HoldToRaycast::OnFrame() {
    const engine::Camera* camera = Vexl_Helper::GetCamera(Camera);
    if (!camera || !engine::Input::IsHeld(Requires))
        return;
    // The next scene search recycles the point, so a listener must not keep it beyond the call.
    if (Vexl_Point* point = GetPoint(camera->ScreenPointToRay(engine::Input::PointerPosition())))
        OnHit(point);
}

} // namespace painting
