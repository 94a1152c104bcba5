#pragma once

#include "engine/Event.h"
#include "painting/RaySearch.h"
#include "painting/samples/Curve.h"
#include "painting/samples/KeptPoint.h"

// Components that send rays out from their object. Wire `OnHit` to a painter.

namespace painting {

/// What a bullet and a beam share: a search along the object's forward axis.
class ForwardShot : public engine::Component {
public:
    using SearchType = RaySearch;

    engine::LayerMask LayerMask = kRaycastLayers;
    float MaxDistance = 100;
    SearchType SearchUsing = SearchType::BetweenNearestRaycast;
    engine::Event<Vexl_Point*> OnHit;

protected:
    /// Gives how far the shot went.
    float Shoot();
};

/// Shoots once, when it is created.
class Vexl_Bullet : public ForwardShot {
protected:
    void OnCreate() override { Shoot(); }
};

/// Shoots in every frame.
class Vexl_Beam : public ForwardShot {
public:
    /// To what it hit last, or `MaxDistance`.
    float Distance = 0;

protected:
    void OnCreate() override { Distance = Shoot(); }
    void OnFrame() override { Distance = Shoot(); }
};

/// Stretches its object to the length of the beam on it.
class Vexl_BeamScaler : public engine::Component {
public:
    float Thickness = 1;
    /// Over the beam's age in seconds. Left empty, it swells and fades within one.
    Curve ThicknessCurve;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Handle<Vexl_Beam> beam;
    float age = 0;
};

/// Shoots in random directions, when it is created.
class Vexl_Explosion : public engine::Component {
public:
    using SearchType = RaySearch;

    engine::LayerMask LayerMask = engine::kAllLayers;
    float Radius = 5;
    int Count = 20;
    /// The seconds that the blast takes to reach `Radius`.
    float MaxDelay = 0.25f;
    SearchType SearchUsing = SearchType::RaycastNearest;
    engine::Event<Vexl_Point*> OnHit;

protected:
    void OnCreate() override;

private:
    engine::Routine HitLater(KeptPoint point);
};

} // namespace painting
