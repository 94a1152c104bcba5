#pragma once

#include "platform/log/Log.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Completions that a back end holds until its next `Poll`.
class DeferredCalls {
public:
    void Add(std::function<void()> call) { calls.push_back(std::move(call)); }

    /// A call that is added meanwhile waits for the next time.
    void Run(std::string_view where) {
        for (const auto& call : std::exchange(calls, {}))
            Contain(where, call);
    }

private:
    std::vector<std::function<void()>> calls;
};

} // namespace platform
