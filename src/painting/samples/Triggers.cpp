/*
 * Raises events after a delay or at intervals near paintable surfaces, and destroys a target on
 * request. The proximity trigger first copies all the points it finds and only then calls the
 * handlers, so a handler that searches cannot disturb those still waiting.
 */
#include "painting/samples/Triggers.h"

#include "engine/Time.h"
#include "painting/Vexl_Helper.h"
#include "painting/Vexl_Paintable.h"

namespace painting {

void Vexl_OnDelay::OnFrame() {
    if (Seconds <= 0)
        return;
    Seconds -= engine::Time::Delta();
    if (Seconds <= 0) {
        // Reset before the event, so a handler can set `Seconds` anew to start another countdown.
        // Left at 0, it keeps the event from repeating.
        Seconds = 0;
        OnDelay();
    }
}

void Vexl_OnProximity::OnFrame() {
    // Some are left when a handler threw.
    points.clear();
    cooldown -= engine::Time::Delta();
    if (cooldown > 0)
        return;
    // Restarted before the handlers run, so one that throws does not bring on a new search in the
    // very next frame when the interval is longer than that.
    cooldown = Interval;
    Search();
    for (const KeptPoint& point : points)
        OnHit(point.Get());
    points.clear();
}

void Vexl_OnProximity::Search() {
    const engine::Vec3 position = GetTransform().Position();
    const auto keep = [this](const Vexl_Point* point) {
        if (point)
            points.emplace_back(*point);
    };
    switch (SearchUsing) {
    case SearchType::Nearest:
        return keep(Vexl_Paintable::SceneFindNearest(position, MaxDistance, LayerMask));
    case SearchType::PerpendicularNearest:
        return keep(Vexl_Paintable::SceneFindPerpendicularNearest(position, MaxDistance, LayerMask));
    case SearchType::PerpendicularAll:
        for (const Vexl_Point* point :
             Vexl_Paintable::SceneFindPerpedicularAll(position, MaxDistance, LayerMask))
            keep(point);
    }
}

void Vexl_Destroyer::DestroyTarget() {
    Target = Vexl_Helper::Destroy(Target.Get());
}

} // namespace painting
