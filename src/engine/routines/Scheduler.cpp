/*
 * Keeps started routines and delayed calls in two lists and runs those that are due. Stopping or
 * cancelling only marks an entry; the sweep after a walk erases it, so indexes hold during the
 * walk. Each walk fixes its count beforehand, which leaves entries added meanwhile for the next
 * one.
 */
#include "engine/routines/Scheduler.h"

#include "platform/log/Log.h"

namespace engine {
namespace {

// Splits the waits between two passes: EndOfFrame is due only in the end-of-frame pass, the others
// only in the earlier one.
struct IsDue {
    bool atEndOfFrame;

    bool operator()(EndOfFrame) const { return atEndOfFrame; }
    bool operator()(const Deadline& deadline) const { return !atEndOfFrame && deadline.HasPassed(); }
    bool operator()(const RoutineHandle& other) const { return !atEndOfFrame && !other.IsRunning(); }
    bool operator()(const std::shared_ptr<const Operation>& operation) const {
        return !atEndOfFrame && operation->IsDone();
    }
};

} // namespace

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    // A copy of the pointer, since the first step may start more routines and make the vector
    // reallocate.
    const auto state = routines.emplace_back(std::make_shared<RoutineState>(owner, std::move(routine)));
    state->Resume();
    return RoutineHandle{state};
}

void Scheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->owner == &owner)
            routines[i]->Stop();
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (RoutineState& state = *routines[i];
            state.IsRunning() && std::visit(IsDue{atEndOfFrame}, state.wait))
            state.Resume();
    std::erase_if(routines, [](const auto& state) { return !state->IsRunning(); });
}

void Scheduler::CallLater(Component& owner, float seconds, std::function<void()> action) {
    calls.push_back({owner, Deadline::In(seconds), std::move(action)});
}

void Scheduler::CancelCalls(const Component& owner) {
    for (DelayedCall& call : calls)
        if (call.owner == &owner)
            call.owner = nullptr;
}

void Scheduler::RunDelayedCalls() {
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || !calls[i].due.HasPassed())
            continue;
        // Cleared and moved out before the call, because the action may add calls and reallocate
        // the vector. An action that throws is not repeated either.
        calls[i].owner = nullptr;
        const std::function<void()> action = std::move(calls[i].action);
        platform::Contain("a delayed call", action);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

} // namespace engine
