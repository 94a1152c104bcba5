#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

class b2Body;

namespace engine {

/// Moves its object in the world's XY plane under gravity, touching nothing. Motion starts in the frame after
/// it becomes live, so the object is first seen where it was put. Velocities may be set at any time.
class Rigidbody2D : public Component {
public:
    static constexpr float kGravity = -9.81f;

    Rigidbody2D();
    ~Rigidbody2D() override;

    /// 1 unless set.
    void SetMass(float mass);
    void SetGravityScale(float scale);
    /// The share of its velocity that the body loses in a second.
    void SetLinearDamping(float damping);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddImpulse(Vec2 impulse);

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    class Simulation;

    /// Shared by all bodies, and gone with the last.
    std::shared_ptr<Simulation> simulation;
    /// Belongs to the simulation.
    b2Body* body;
    std::int64_t enabledInFrame = 0;
};

} // namespace engine
