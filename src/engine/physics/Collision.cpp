/*
 * Passes each raised collision on to the matching callback of the object's live handlers; the
 * collision and its contacts go by reference or span, so a handler that needs them later must copy
 * them.
 */
#include "engine/physics/Collision.h"

namespace engine {

void RaiseCollisionEnter(const SceneObject& object, const Collision& collision) {
    object.ForEachLive<CollisionHandler>([&](auto& handler) { handler.OnCollisionEnter(collision); });
}

void RaiseCollisionStay(const SceneObject& object, const Collision& collision) {
    object.ForEachLive<CollisionHandler>([&](auto& handler) { handler.OnCollisionStay(collision); });
}

void RaiseParticleCollision(const SceneObject& object, std::span<const ContactPoint> contacts) {
    object.ForEachLive<CollisionHandler>([&](auto& handler) { handler.OnParticleCollision(contacts); });
}

} // namespace engine
