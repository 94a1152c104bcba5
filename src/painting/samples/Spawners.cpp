/*
 * Places copies of templates at a position and rotation chosen by the caller. The spawner's
 * overloads all end in the one that takes a position, so a single cooldown governs them. The
 * key-driven kinds share a frame step that finds a camera and hands over the pointer's ray, and
 * each then picks its own place, direction and speed.
 */
#include "painting/samples/Spawners.h"

#include "engine/Time.h"
#include "engine/physics/Body.h"
#include "painting/Vexl_Helper.h"
#include "painting/Vexl_Point.h"

#include <ranges>

namespace painting {

using engine::Vec3;

void TemplateCopier::CopyTemplates(Vec3 position, const engine::Quat& rotation,
                                   std::optional<float> speed) const {
    const auto place = [&](engine::SceneObject& copy) {
        copy.GetTransform().SetPosition(position);
        // The rotation must be set before the velocity, which is taken from the copy's new forward
        // axis.
        copy.GetTransform().SetRotation(rotation);
        if (auto* body = copy.Get<engine::Body>(); body && speed)
            body->velocity = copy.GetTransform().Forward() * *speed;
    };
    for (const engine::Template& recipe : std::views::reverse(Templates))
        if (recipe)
            engine::Instantiate(recipe, Parent, place);
}

void Vexl_Spawner::Spawn() {
    SpawnAt(GetTransform().Position());
}

void Vexl_Spawner::SpawnAt(Vec3 position) {
    // An `Interval` of 0 never blocks, so several calls in one frame all copy. With 0.5, calls are
    // dropped until the frame times since the last copy add up to 0.5.
    if (cooldown > 0)
        return;
    cooldown = Interval;
    CopyTemplates(position, GetTransform().Rotation());
}

void Vexl_Spawner::SpawnAt(const Vexl_Point* point) {
    if (point)
        SpawnAt(point->GetPoint(Offset));
}

void Vexl_Spawner::SpawnAt(const engine::ContactPoint& contact) {
    SpawnAt(contact.point + contact.normal * Offset);
}

void Vexl_Spawner::OnFrame() {
    cooldown -= engine::Time::Delta();
}

void PressToCopy::OnFrame() {
    // The camera found is stored, so a fallback stays in use on later frames as the preferred one.
    Camera = Vexl_Helper::GetCamera(Camera);
    if (Camera && engine::Input::WasPressed(Requires))
        Pressed(Camera->ScreenPointToRay(engine::Input::PointerPosition()));
}

void Vexl_PressToShoot::Pressed(const engine::Ray&) {
    CopyTemplates(GetTransform().Position(), GetTransform().Rotation());
}

void Vexl_PressToThrow::Pressed(const engine::Ray& ray) {
    CopyTemplates(ray.origin, engine::LookRotation(ray.direction), Speed);
}

void Vexl_PressToSpawn::Pressed(const engine::Ray& ray) {
    // Only the position comes from the hit; the copies keep this object's rotation.
    if (const Vexl_Point* point = FindAlongRay(SearchUsing, ray, MaxDistance, LayerMask))
        CopyTemplates(point->Position, GetTransform().Rotation());
}

} // namespace painting
