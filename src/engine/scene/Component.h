#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {

class LayoutRect;
class SceneObject;
class Transform;

/// Behaviour attached to a scene object; made with `SceneObject::Add`. Constructors only set fields: the
/// object and other components are there from `OnCreate` on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    /// Throws unless the object was made with `CreateRect`.
    LayoutRect& GetRect() const;

    bool IsEnabled() const { return enabled_; }
    /// A disabled component gets no frame steps; its routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and told so.
    bool IsLive() const { return live_; }

    /// Runs the first step at once. The routine stops when the object is deactivated or destroyed; on an
    /// inactive object it never starts, which is logged as an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after that much game time, also when the object is inactive by then.
    void CallLater(float seconds, std::function<void()> action);
    void CancelDelayedCalls();

protected:
    /// Once, when the object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After every `OnFrame` and the routines, before layout and drawing.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// The game goes to the background (true) or comes back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
};

} // namespace engine
