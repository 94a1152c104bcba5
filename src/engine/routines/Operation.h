#pragma once

#include <memory>

namespace engine {

/// Work that ends in a later frame. A routine waits for one with `co_await operation`.
class Operation {
public:
    virtual ~Operation() = default;

    bool IsDone() const { return done; }
    /// For whoever does the work, on the main thread.
    void Finish() { done = true; }

private:
    bool done = false;
};

/// An operation that leaves a value. When it has failed, the value is empty.
template <class T>
struct ValueOperation : Operation {
    T result{};
};

using OperationPtr = std::shared_ptr<Operation>;

} // namespace engine
