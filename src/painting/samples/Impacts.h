#pragma once

#include "engine/Event.h"
#include "engine/physics/Collision.h"
#include "painting/Vexl_Point.h"

// Components that turn collisions into events, and into hits for a painter.

namespace painting {

/// What they all share: the search for the paintable that was touched.
class TouchTrigger : public engine::Component, public engine::CollisionHandler {
public:
    bool FindPaintablePoint = false;
    float MaxDistance = 0.1f;
    engine::LayerMask LayerMask = engine::kAllLayers;

protected:
    /// With `FindPaintablePoint`, raises `event` with the paintable point nearest to `position`, if any.
    void RaiseWithNearest(engine::Event<Vexl_Point*>& event, engine::Vec3 position) const;
};

/// Heeds the collisions, new or lasting, that are fast enough.
class CollisionTrigger : public TouchTrigger {
public:
    /// The relative speed must be above this.
    float Threshold = 1;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override { OnCollisionEnter(collision); }

protected:
    /// There is at least one contact.
    virtual void Touched(std::span<const engine::ContactPoint> contacts) = 0;
};

/// Reports every contact of a collision.
class Vexl_OnContact : public CollisionTrigger {
public:
    bool OnlyUseFirst = false;
    engine::Event<const engine::ContactPoint&> OnContact;
    engine::Event<Vexl_Point*> OnContactPaintablePoint;

protected:
    void Touched(std::span<const engine::ContactPoint> contacts) override;
};

/// Reports a collision once, at its first contact.
class Vexl_OnImpact : public CollisionTrigger {
public:
    engine::Event<engine::Vec3> OnImpact;
    engine::Event<Vexl_Point*> OnImpactPaintablePoint;

protected:
    void Touched(std::span<const engine::ContactPoint> contacts) override;
};

class Vexl_OnParticleImpact : public TouchTrigger {
public:
    engine::Event<const engine::ContactPoint&> OnImpact;
    engine::Event<Vexl_Point*> OnImpactPaintablePoint;

    void OnParticleCollision(std::span<const engine::ContactPoint> contacts) override;
};

} // namespace painting
