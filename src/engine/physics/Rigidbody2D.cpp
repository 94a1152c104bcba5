/*
 * Keeps one Box2D world for the bodies that exist and steps it between copying object transforms
 * into it and copying the results back. The first body to get its late-frame hook in a frame
 * drives the step for the others, whose own calls then return at once. Setters and getters go
 * straight to the Box2D body, with angles turned from degrees to radians and back.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Time.h"
#include "engine/scene/Transform.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace engine {

class Rigidbody2D::Simulation {
public:
    // The static pointer is weak, so it does not keep the world alive. Once the last body has
    // gone, the next one to be made starts a new world.
    static std::shared_ptr<Simulation> Shared() {
        static std::weak_ptr<Simulation> current;
        auto simulation = current.lock();
        if (!simulation)
            current = simulation = std::make_shared<Simulation>();
        return simulation;
    }

    b2Body* Add(Rigidbody2D& owner) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        // Box2D puts bodies that have rested for a while to sleep and leaves them out of its
        // steps.
        definition.allowSleep = false;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
        return world.CreateBody(&definition);
    }

    void Remove(b2Body* body) { world.DestroyBody(body); }

    /// Moves all bodies, once a frame however often it is called.
    void Advance() {
        // Stores the current frame while comparing the previous value. ReadTransforms relies on
        // lastFrame being up to date already.
        if (std::exchange(lastFrame, Time::FrameCount()) == Time::FrameCount())
            return;
        ReadTransforms();
        // Cuts the frame into equal steps no longer than kLongestStep: 1/50 s gives ceil(2.4) = 3
        // steps of 1/150 s. A delta of zero gives no steps, so the division by steps is not
        // reached.
        const int steps = static_cast<int>(std::ceil(Time::Delta() / kLongestStep));
        for (int i = 0; i < steps; ++i)
            world.Step(Time::Delta() / steps, kSolverIterations, kSolverIterations);
        WriteTransforms();
    }

private:
    static constexpr float kLongestStep = 1.f / 120;
    /// There are no contacts or joints to solve.
    static constexpr int kSolverIterations = 1;

    static Rigidbody2D& OwnerOf(b2Body& body) {
        return *reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer);
    }

    // The transform says where an object is. Its body starts each frame unturned, so that whatever other
    // rotation the object has is kept.
    void ReadTransforms() {
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            const Rigidbody2D& owner = OwnerOf(*body);
            // A body enabled in this very frame sits out until the next. The step and
            // WriteTransforms both pass over disabled bodies.
            body->SetEnabled(owner.IsLive() && owner.enabledInFrame != lastFrame);
            if (body->IsEnabled()) {
                const Vec3 position = owner.GetTransform().Position();
                body->SetTransform({position.x, position.y}, 0);
            }
        }
    }

    void WriteTransforms() {
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            if (!body->IsEnabled())
                continue;
            Transform& transform = OwnerOf(*body).GetTransform();
            transform.SetPosition({body->GetPosition().x, body->GetPosition().y, transform.Position().z});
            // The angle is only what was turned in this frame, since ReadTransforms set it to 0,
            // so it is added to the object's rotation rather than replacing it.
            if (body->GetAngle() != 0)
                transform.SetRotation(EulerRotation({0, 0, glm::degrees(body->GetAngle())}) *
                                      transform.Rotation());
        }
    }

    b2World world{{0, kGravity}};
    std::int64_t lastFrame = -1;
};

// The simulation is declared before the body in the class and so is initialised first, which the
// call to Add needs.
Rigidbody2D::Rigidbody2D() : simulation(Simulation::Shared()), body(simulation->Add(*this)) {
    SetMass(1);
}

Rigidbody2D::~Rigidbody2D() {
    // Members are released after this line, so the world still exists when the body leaves it.
    simulation->Remove(body);
}

void Rigidbody2D::SetMass(float mass) {
    // With no moment of inertia, torque cannot turn the body, but an angular velocity that was set
    // still does.
    const b2MassData data{.mass = mass, .center = {0, 0}, .I = 0};
    body->SetMassData(&data);
}

void Rigidbody2D::SetGravityScale(float scale) {
    body->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    body->SetLinearDamping(damping);
}

Vec2 Rigidbody2D::Velocity() const {
    return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    return glm::degrees(body->GetAngularVelocity());
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody2D::OnEnable() {
    enabledInFrame = Time::FrameCount();
}

void Rigidbody2D::OnLateFrame() {
    simulation->Advance();
}

} // namespace engine
