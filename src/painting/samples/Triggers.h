#pragma once

#include "engine/Event.h"
#include "engine/scene/SceneObject.h"
#include "painting/samples/KeptPoint.h"

// Components that raise an event at a time or a place, and one for such an event to call.

namespace painting {

class Vexl_WhenCreated : public engine::Component {
public:
    engine::Event<> WhenCreated;

protected:
    void OnCreate() override { WhenCreated(); }
};

class Vexl_OnDelay : public engine::Component {
public:
    /// Counts down to 0. Setting it again starts another delay.
    float Seconds = 1;
    engine::Event<> OnDelay;

protected:
    void OnFrame() override;
};

/// Looks for paintables near its object, at intervals.
class Vexl_OnProximity : public engine::Component {
public:
    enum class SearchType { Nearest, PerpendicularAll, PerpendicularNearest };

    float MaxDistance = 1;
    engine::LayerMask LayerMask = engine::kAllLayers;
    float Interval = 1;
    SearchType SearchUsing = SearchType::Nearest;
    engine::Event<Vexl_Point*> OnHit;

protected:
    void OnFrame() override;

private:
    void Search();

    float cooldown = 0;
    /// Copies, since a handler may search.
    std::vector<KeptPoint> points;
};

class Vexl_Destroyer : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Target;

    void DestroyTarget();
};

} // namespace painting
