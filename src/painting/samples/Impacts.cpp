/*
 * Passes contacts on as events, each followed by an optional second event with the nearest
 * paintable point. Collisions go through a speed check before a subclass picks the contacts to
 * report, while particle contacts skip that check.
 */
#include "painting/samples/Impacts.h"

#include "painting/Vexl_Paintable.h"

namespace painting {

using Contacts = std::span<const engine::ContactPoint>;

void TouchTrigger::RaiseWithNearest(engine::Event<Vexl_Point*>& event, engine::Vec3 position) const {
    if (!FindPaintablePoint)
        return;
    if (Vexl_Point* point = Vexl_Paintable::SceneFindNearest(position, MaxDistance, LayerMask))
        event(point);
}

void CollisionTrigger::OnCollisionEnter(const engine::Collision& collision) {
    // The check for contacts is what lets the `Touched` overrides take the first one without
    // looking.
    if (glm::length(collision.relativeVelocity) > Threshold && !collision.contacts.empty())
        Touched(collision.contacts);
}

void Vexl_OnContact::Touched(Contacts contacts) {
    for (const engine::ContactPoint& contact : OnlyUseFirst ? contacts.first(1) : contacts) {
        // The plain event comes first and is raised even when no paintable point is found.
        OnContact(contact);
        RaiseWithNearest(OnContactPaintablePoint, contact.point);
    }
}

void Vexl_OnImpact::Touched(Contacts contacts) {
    OnImpact(contacts.front().point);
    RaiseWithNearest(OnImpactPaintablePoint, contacts.front().point);
}

void Vexl_OnParticleImpact::OnParticleCollision(Contacts contacts) {
    for (const engine::ContactPoint& contact : contacts) {
        OnImpact(contact);
        RaiseWithNearest(OnImpactPaintablePoint, contact.point);
    }
}

} // namespace painting
