/*
 * Turns each co_await into either a wait stored in the RoutineState or a switch into a nested
 * routine. The state owns the root coroutine and tracks the leaf, the one to resume. Nested
 * routines hand control to each other directly, so a single Resume runs on until something has to
 * wait or the root ends.
 */
#include "engine/routines/Routine.h"

#include "engine/Time.h"
#include "engine/routines/RoutineState.h"
#include "platform/log/Log.h"

namespace engine {
namespace {
/// Fifteen steps of a thirtieth of a second must count as half a second.
constexpr double kRoundingSlack = 1e-5;
} // namespace

Deadline Deadline::In(float seconds) {
    return {Time::FrameCount(), Time::Now() + seconds};
}

bool Deadline::HasPassed() const {
    return Time::FrameCount() > setInFrame && Time::Now() + kRoundingSlack >= time;
}

RoutineState::RoutineState(const Component& owner, Routine routine)
    : owner(&owner), root(std::move(routine)), leaf(root->frame) {
    // Must be set before the first resume, because the awaits write their wait through this
    // pointer.
    leaf.promise().state = this;
}

void RoutineState::Resume() {
    // While this is set, Stop only marks the routine, and the check at the end of this method then
    // destroys it.
    executing = true;
    leaf.resume();
    executing = false;

    // An error in a nested routine is rethrown into the one awaiting it, and gets here only if the
    // root lets it escape.
    if (const std::exception_ptr error = root->frame.promise().error)
        platform::Contain("a routine", [&] { std::rethrow_exception(error); });
    if (stopped || root->frame.done())
        Stop();
}

void RoutineState::Stop() {
    stopped = true;
    // A frame cannot be destroyed while it executes. It is moved out first because its locals'
    // destructors may stop this routine again.
    if (!executing && root) {
        const Routine finished = std::move(*root);
        root.reset();
    }
}

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = state.lock())
        routine->Stop();
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

using Promise = Routine::promise_type;

Promise::Wait Promise::await_transform(NextFrame) {
    // Zero seconds still means a later frame, because HasPassed also compares frame numbers.
    return await_transform(WaitForSeconds{0});
}

Promise::Wait Promise::await_transform(EndOfFrame wait) {
    state->wait = wait;
    return {};
}

Promise::Wait Promise::await_transform(WaitForSeconds wait) {
    state->wait = Deadline::In(wait.seconds);
    return {};
}

Promise::Wait Promise::await_transform(std::shared_ptr<const Operation> operation) {
    // A null operation counts as done, so the routine does not suspend on it.
    const bool ready = !operation || operation->IsDone();
    state->wait = std::move(operation);
    return {ready};
}

Promise::Wait Promise::await_transform(RoutineHandle other) {
    state->wait = other;
    return {!other.IsRunning()};
}

std::coroutine_handle<> Promise::Nested::await_suspend(Frame outer) const noexcept {
    Promise& promise = inner.promise();
    promise.outer = outer;
    promise.state = outer.promise().state;
    // Moving the leaf first makes later resumes go to the inner routine, which starts at once
    // within the same Resume.
    return promise.state->leaf = inner;
}

void Promise::Nested::await_resume() const {
    if (inner.promise().error)
        std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Promise::Return::await_suspend(Frame finished) const noexcept {
    const Promise& promise = finished.promise();
    // Only the root has no outer routine; control then returns to Resume. Otherwise the outer one
    // goes on at once, while the finished frame stays suspended so that its error can still be
    // read.
    if (!promise.outer)
        return std::noop_coroutine();
    return promise.state->leaf = promise.outer;
}

} // namespace engine
