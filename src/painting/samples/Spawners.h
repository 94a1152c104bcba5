#pragma once

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "painting/RaySearch.h"

// Components that put copies of template objects into the scene.

namespace painting {

class TemplateCopier : public engine::Component {
public:
    /// Copied from the last to the first; empty ones are passed over.
    std::vector<engine::Template> Templates;
    /// Without one the copies are roots.
    engine::Handle<engine::SceneObject> Parent;

protected:
    /// Each copy is in place, and moving if it has a body and `speed` is given, before its hooks run.
    void CopyTemplates(engine::Vec3 position, const engine::Quat& rotation,
                       std::optional<float> speed = {}) const;
};

/// Copies when it is told to, with its own rotation.
class Vexl_Spawner : public TemplateCopier {
public:
    /// Calls that come sooner than this after a copy are ignored.
    float Interval = 0;
    /// How far off the surface the copies are put.
    float Offset = 0;

    void Spawn();
    void SpawnAt(engine::Vec3 position);
    void SpawnAt(const Vexl_Point* point);
    /// For a collision or a particle.
    void SpawnAt(const engine::ContactPoint& contact);

protected:
    void OnFrame() override;

private:
    float cooldown = 0;
};

/// Copies when a key goes down.
class PressToCopy : public TemplateCopier {
public:
    /// Replaced by the main camera while it is missing or not live.
    engine::Handle<engine::Camera> Camera;
    engine::Key Requires = engine::Key::PrimaryPointer;

protected:
    void OnFrame() override;
    /// `ray` goes from the camera through the pointer.
    virtual void Pressed(const engine::Ray& ray) = 0;
};

/// At its own place.
class Vexl_PressToShoot : public PressToCopy {
protected:
    void Pressed(const engine::Ray& ray) override;
};

/// At the camera, flying towards the pointer.
class Vexl_PressToThrow : public PressToCopy {
public:
    float Speed = 10;

protected:
    void Pressed(const engine::Ray& ray) override;
};

/// On what is under the pointer.
class Vexl_PressToSpawn : public PressToCopy {
public:
    using SearchType = RaySearch;

    engine::LayerMask LayerMask = kRaycastLayers;
    float MaxDistance = 100;
    SearchType SearchUsing = SearchType::BetweenNearestRaycast;

protected:
    void Pressed(const engine::Ray& ray) override;
};

} // namespace painting
