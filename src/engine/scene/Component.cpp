/*
 * Passes a component's requests on to its scene object, the world and the scheduler, giving itself
 * as owner so that its routines and calls can be found again and ended together.
 */
#include "engine/scene/Component.h"

#include "engine/Runtime.h"
#include "platform/log/Log.h"

namespace engine {

Transform& Component::GetTransform() const {
    return Owner().GetTransform();
}

LayoutRect& Component::GetRect() const {
    return Owner().GetRect();
}

void Component::SetEnabled(bool enabled) {
    // Only a real change reaches the world. Before the component is attached there is no owner,
    // and Attach does the refresh later.
    if (std::exchange(enabled_, enabled) != enabled && owner_)
        Runtime::Current().world.Refresh(Owner());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Owner().IsActive()) {
        platform::LogError("A routine cannot start on the inactive object {}", Owner().name);
        return {};
    }
    return Runtime::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Runtime::Current().scheduler.StopAll(*this);
}

void Component::CallLater(float seconds, std::function<void()> action) {
    Runtime::Current().scheduler.CallLater(*this, seconds, std::move(action));
}

void Component::CancelDelayedCalls() {
    Runtime::Current().scheduler.CancelCalls(*this);
}

} // namespace engine
