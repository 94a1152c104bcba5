#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace engine {

class Component;

/// A moment of game time that lies in a later frame than the one in which it was set.
struct Deadline {
    static Deadline In(float seconds);
    bool HasPassed() const;

    std::int64_t setInFrame;
    double time;
};

/// A started routine, together with the routines nested in it.
struct RoutineState {
    using Wait = std::variant<Deadline, EndOfFrame, std::shared_ptr<const Operation>, RoutineHandle>;

    RoutineState(const Component& owner, Routine routine);

    bool IsRunning() const { return root && !stopped; }
    /// Runs up to the next wait.
    void Resume();
    void Stop();

    const Component* owner;
    std::optional<Routine> root;
    /// The innermost nested routine: the one that is waiting.
    Routine::Frame leaf;
    Wait wait;
    bool executing = false;
    bool stopped = false;
};

} // namespace engine
