#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

/// The value of a promise that has none to give.
struct Nothing {};

template <class T>
class Promise;

/// What the exception says of itself.
std::string MessageOf(const std::exception_ptr& error);

namespace detail {

/// The promise that stands for a handler's result.
template <class Result>
struct PromiseFor {
    using Type = Promise<Result>;
};
template <class T>
struct PromiseFor<Promise<T>> {
    using Type = Promise<T>;
};
template <>
struct PromiseFor<void> {
    using Type = Promise<Nothing>;
};

} // namespace detail

/// A result that comes later: pending, then resolved with a value or rejected with an exception. Copies are
/// the same promise, and the first settlement stands. Handlers run in the order they were attached, inside
/// the call that settles the promise, or at once when it is settled already. Main thread only.
template <class T>
class Promise {
public:
    using ResolveFunction = std::function<void(T)>;
    using RejectFunction = std::function<void(std::exception_ptr)>;

    Promise() = default;

    /// Calls `resolver` at once; what it throws rejects the promise.
    explicit Promise(const std::function<void(ResolveFunction, RejectFunction)>& resolver) {
        try {
            resolver([self = *this](T value) { self.Resolve(std::move(value)); },
                     [self = *this](std::exception_ptr error) { self.Reject(error); });
        } catch (...) {
            Reject(std::current_exception());
        }
    }

    static Promise Resolved(T value) {
        const Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }

    /// Resolves with the values in the order of `promises`, or rejects with the first rejection.
    static Promise<std::vector<T>> All(const std::vector<Promise>& promises);

    void Resolve(T value) const {
        if (!IsPending())
            return;
        state->value = std::move(value);
        Notify();
    }

    void Reject(std::exception_ptr error) const {
        if (!IsPending())
            return;
        state->error =
            error ? error : std::make_exception_ptr(std::runtime_error("Rejected without a reason"));
        Notify();
    }

    bool IsPending() const { return !state->value && !state->error; }
    bool IsResolved() const { return state->value.has_value(); }
    /// Null unless rejected.
    std::exception_ptr Error() const { return state->error; }
    /// Throws the rejection, or `std::bad_optional_access` while pending.
    const T& Value() const {
        if (state->error)
            std::rethrow_exception(state->error);
        return state->value.value();
    }

    /// The result follows what `handler` returns for the value: a value, nothing or another promise. What it
    /// throws rejects the result; a rejection passes it by.
    template <class Handler>
    auto Then(Handler handler) const {
        using Next = typename detail::PromiseFor<std::invoke_result_t<Handler&, const T&>>::Type;
        const Next next;
        WhenSettled([next, handler](const Promise& settled) mutable {
            if (settled.IsResolved())
                next.SettleFrom([&] { return handler(settled.Value()); });
            else
                next.Reject(settled.Error());
        });
        return next;
    }

    /// The same for a rejection: `handler` gets the exception, and recovers with a `T` or throws.
    template <class Handler>
    Promise Catch(Handler handler) const {
        const Promise next;
        WhenSettled([next, handler](const Promise& settled) mutable {
            if (settled.IsResolved())
                next.Resolve(settled.Value());
            else
                next.SettleFrom([&] { return handler(settled.Error()); });
        });
        return next;
    }

private:
    template <class>
    friend class Promise;

    /// A listener is handed the promise rather than holding it, so one that never settles does not leak.
    using Listener = std::function<void(const Promise&)>;
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::vector<Listener> listeners;
    };

    void WhenSettled(Listener listener) const {
        if (IsPending())
            state->listeners.push_back(std::move(listener));
        else
            listener(Promise(*this));
    }

    void Notify() const {
        // A handler may destroy the object that this was called on.
        const Promise self = *this;
        for (const Listener& listener : std::exchange(self.state->listeners, {}))
            listener(self);
    }

    template <class Produce>
    void SettleFrom(Produce produce) const {
        using Result = std::invoke_result_t<Produce&>;
        try {
            if constexpr (std::is_void_v<Result>) {
                produce();
                Resolve(Nothing{});
            } else if constexpr (std::is_same_v<Result, Promise>) {
                produce().WhenSettled([self = *this](const Promise& inner) {
                    inner.IsResolved() ? self.Resolve(inner.Value()) : self.Reject(inner.Error());
                });
            } else {
                Resolve(produce());
            }
        } catch (...) {
            Reject(std::current_exception());
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

template <class T>
Promise<std::vector<T>> Promise<T>::All(const std::vector<Promise>& promises) {
    struct Tally {
        std::vector<std::optional<T>> slots;
        std::size_t missing;
    };
    const Promise<std::vector<T>> all;
    const auto tally =
        std::make_shared<Tally>(Tally{std::vector<std::optional<T>>(promises.size()), promises.size()});
    if (promises.empty())
        all.Resolve({});

    for (std::size_t i = 0; i < promises.size(); ++i) {
        promises[i].WhenSettled([all, tally, i](const Promise& settled) {
            if (!settled.IsResolved())
                return all.Reject(settled.Error());
            tally->slots[i] = settled.Value();
            if (--tally->missing > 0)
                return;
            std::vector<T> values;
            for (std::optional<T>& slot : tally->slots)
                values.push_back(*std::move(slot));
            all.Resolve(std::move(values));
        });
    }
    return all;
}

} // namespace foundation
