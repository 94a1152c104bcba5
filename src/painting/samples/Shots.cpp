/*
 * Turns ray searches into hit events. Bullets and beams share one forward shot, whose length the
 * scaler reads from the beam to stretch the object. An explosion sends out its rays at once but
 * can hold back each hit in a routine, in proportion to its distance.
 */
#include "painting/samples/Shots.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace painting {

float ForwardShot::Shoot() {
    const engine::Ray ray{GetTransform().Position(), glm::normalize(GetTransform().Forward())};
    Vexl_Point* point = FindAlongRay(SearchUsing, ray, MaxDistance, LayerMask);
    if (!point)
        return MaxDistance;
    // Read first: a handler that searches recycles the point.
    const float distance = MaxDistance * point->Distance01;
    OnHit(point);
    return distance;
}

void Vexl_BeamScaler::OnStart() {
    if (ThicknessCurve.keys.empty())
        ThicknessCurve.keys = {{0, 0}, {0.5f, 1}, {1, 0}};
}

void Vexl_BeamScaler::OnEnable() {
    beam = Owner().Get<Vexl_Beam>();
}

void Vexl_BeamScaler::OnFrame() {
    age += engine::Time::Delta();
    if (!beam)
        return;
    // With the default curve and a `Thickness` of 2, an age of 0.25 gives 2 * 0.5 = 1.
    const float thickness = Thickness * ThicknessCurve.Evaluate(age);
    GetTransform().localScale = {thickness, thickness, beam->Distance};
}

void Vexl_Explosion::OnCreate() {
    for (int i = 0; i < Count; ++i) {
        const engine::Ray ray{GetTransform().Position(), engine::Random::OnUnitSphere()};
        Vexl_Point* point = FindAlongRay(SearchUsing, ray, Radius, LayerMask);
        // A delayed hit needs its own copy, since the next pass of this loop searches again.
        if (point && MaxDelay > 0)
            StartRoutine(HitLater(KeptPoint{*point}));
        else if (point)
            OnHit(point);
    }
}

engine::Routine Vexl_Explosion::HitLater(KeptPoint point) {
    // Halfway out with a `MaxDelay` of 0.25, the hit waits 0.125 seconds. The routine owns
    // `point`, which keeps the copy alive across the wait.
    co_await engine::WaitForSeconds{point.Get()->Distance01 * MaxDelay};
    OnHit(point.Get());
}

} // namespace painting
