/*
 * Runs jobs on up to four threads and their completions on the thread that polls. Run queues a
 * job, a worker takes the oldest and moves it to the finished list, and Poll empties that list.
 * The mutex guards both lists and the stopping flag, while the thread list and the outstanding
 * count belong to the calling thread.
 */
#include "platform/workers/WorkerPool.h"

#include "platform/log/Log.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kMostThreads = 4;

} // namespace

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void WorkerPool::Run(std::function<void()> work, Completion completion) {
    // A job counts as outstanding until Poll takes it: with two outstanding and two threads, a
    // third starts.
    if (threads.size() < std::min(outstanding + 1, kMostThreads))
        threads.emplace_back([this] { Work(); });
    const std::lock_guard lock(mutex);
    waiting.push_back(std::make_unique<Job>(Job{std::move(work), std::move(completion)}));
    ++outstanding;
    changed.notify_all();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return stopping || !waiting.empty(); });
        // An empty queue here means stopping is set; jobs still queued at shutdown run first.
        if (waiting.empty())
            return;
        std::unique_ptr<Job> job = std::move(waiting.front());
        waiting.pop_front();

        // Work runs unlocked, so other workers and the main thread can go on.
        lock.unlock();
        try {
            job->work();
        } catch (...) {
            job->failure = std::current_exception();
        }
        lock.lock();

        finished.push_back(std::move(job));
        // Workers and WaitForProgress share this condition variable, so waking just one could pick
        // the wrong waiter.
        changed.notify_all();
    }
}

void WorkerPool::Poll() {
    std::vector<std::unique_ptr<Job>> due;
    {
        const std::lock_guard lock(mutex);
        // Swapping the list out lets completions run without the lock, so one may call Run, which
        // takes it.
        due.swap(finished);
    }
    for (const std::unique_ptr<Job>& job : due) {
        --outstanding;
        Contain("a worker's completion", [&] { job->completion(job->failure); });
    }
}

void WorkerPool::WaitForProgress() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !IsBusy() || !finished.empty(); });
}

} // namespace platform
