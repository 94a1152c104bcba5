#pragma once

#include "platform/Services.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace platform {

/// Runs work on other threads and its completions on the main one. Call it from the main thread only.
class WorkerPool : public Service {
public:
    /// The argument is what the work threw, or null.
    using Completion = std::function<void(std::exception_ptr)>;

    /// Finishes the work that was handed in, so that no save is lost to a quit, and drops its completions.
    ~WorkerPool() override;

    /// `completion` runs once, from a later `Poll`. Both functions are destroyed on the main thread.
    void Run(std::function<void()> work, Completion completion);
    void Poll() override;

    /// Whether any completion has still to run.
    bool IsBusy() const { return outstanding > 0; }
    /// Blocks until the next `Poll` has a completion to run; returns at once when not busy. For tests.
    void WaitForProgress();

private:
    struct Job {
        std::function<void()> work;
        Completion completion;
        std::exception_ptr failure;
    };

    void Work();

    /// Made on demand, so a run that hands in no work starts none.
    std::vector<std::thread> threads;
    std::size_t outstanding = 0;

    /// Guards the fields below it.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::unique_ptr<Job>> waiting;
    std::vector<std::unique_ptr<Job>> finished;
    bool stopping = false;
};

} // namespace platform
