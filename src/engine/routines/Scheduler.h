#pragma once

#include "engine/routines/RoutineState.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void ResumeAfterFrameSteps() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

    void CallLater(Component& owner, float seconds, std::function<void()> action);
    void CancelCalls(const Component& owner);
    void RunDelayedCalls();

private:
    struct DelayedCall {
        /// Empty once the call has been made or cancelled.
        Handle<Component> owner;
        Deadline due;
        std::function<void()> action;
    };

    void ResumeDue(bool atEndOfFrame);

    // Both grow while they are walked, so they are walked by index and swept afterwards.
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<DelayedCall> calls;
};

} // namespace engine
