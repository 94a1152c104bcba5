#pragma once

#include "engine/routines/Operation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// Resumes in the next frame, after the components' frame steps.
struct NextFrame {};
/// Resumes after this frame has been drawn; when already there, after the next one.
struct EndOfFrame {};
/// Resumes in the first later frame at which this much game time has passed.
struct WaitForSeconds {
    float seconds = 0;
};

/// Refers to a started routine. An empty handle, like a finished routine, is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// From inside the routine itself, this takes effect at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

/// A stepwise routine: a coroutine that does nothing until `Component::StartRoutine` or another routine's
/// `co_await` takes it.
///
///     Routine Lamp::Blink(float seconds) {
///         co_await WaitForSeconds{seconds};
///         const auto load = Assets::LoadTextureAsync("glow.png");
///         co_await load;
///         co_await FadeIn(load->result);
///     }
///
/// Stopping a routine destroys its locals, so a guard object tidies up after one that is cut short. Take
/// arguments by value, and never write a capturing lambda as a routine. GCC 12 destroys class temporaries
/// inside a `co_await` expression twice when they are brace-initialised aggregates or lambdas: name them
/// first.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
    struct Wait {
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct Nested {
        Frame inner;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const noexcept;
        void await_resume() const;
    };
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

public:
    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(WaitForSeconds wait);
    /// These two go straight on when there is nothing left to wait for.
    Wait await_transform(std::shared_ptr<const Operation> operation);
    Wait await_transform(RoutineHandle other);
    /// Runs `inner` to its end as part of this routine; what it throws arrives here.
    Nested await_transform(const Routine& inner) { return {inner.frame}; }

private:
    friend struct RoutineState;

    RoutineState* state = nullptr;
    Frame outer;
    std::exception_ptr error;
};

} // namespace engine
