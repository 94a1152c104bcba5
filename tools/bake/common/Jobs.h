#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace bake {

struct Job {
    std::string name;
    std::function<void()> run;
};

/// Runs the jobs on every core and shows progress. The first job that throws stops the bake, with the
/// job's name put before its message.
void RunJobs(std::string_view title, std::span<const Job> jobs);

} // namespace bake
