/*
 * Threads take job indices from one atomic counter until it passes the end, and a mutex guards the
 * progress count, the output and the first failure.
 */
#include "common/Jobs.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bake {

void RunJobs(std::string_view title, std::span<const Job> jobs) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::size_t done = 0;
    std::optional<std::string> failure;

    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = jobs[index];
            try {
                job.run();
                const std::scoped_lock lock(mutex);
                fmt::print("{} {}/{}: {}\n", title, ++done, jobs.size(), job.name);
                std::fflush(stdout);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                failure = failure.value_or(fmt::format("{}: {}", job.name, error.what()));
                // Stops further jobs from being handed out; those already running still finish.
                next = jobs.size();
            }
        }
    };
    {
        // Leaving this block joins the threads, so `failure` can then be read without the lock.
        std::vector<std::jthread> workers;
        // `hardware_concurrency` may return 0 when the number is unknown.
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            workers.emplace_back(work);
    }
    if (failure)
        throw std::runtime_error(*failure);
}

} // namespace bake
