// Feeds every kept case of every fuzz target through it: the inputs that once found a fault, and the seeds
// from which the fuzzers start. Under the sanitizers, a case that goes wrong again fails here.

#include "Target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<std::filesystem::path> CasesOf(const std::string& target) {
    std::vector<std::filesystem::path> cases;
    const std::filesystem::path folder = std::filesystem::path(TRIMVALE_FUZZ_CASES) / target;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                cases.push_back(entry.path());
    std::ranges::sort(cases);
    return cases;
}

std::vector<std::uint8_t> Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Replay : public testing::TestWithParam<fuzz::Target> {};

TEST_P(Replay, EveryKeptCase) {
    const std::vector<std::filesystem::path> cases = CasesOf(GetParam().name);
    ASSERT_FALSE(cases.empty()) << "fuzz/cases/" << GetParam().name << " holds no case";
    for (const auto& file : cases) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::uint8_t> bytes = Read(file);
        EXPECT_NO_THROW(GetParam().body(bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(fuzz::Targets()),
                         [](const testing::TestParamInfo<fuzz::Target>& info) { return info.param.name; });

} // namespace
