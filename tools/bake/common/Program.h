#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace bake {

struct Folders {
    std::filesystem::path data; ///< The tables.
    std::filesystem::path out;  ///< The assets; the fonts are there already.
};

/// The `main` of a bake that takes `--data` and `--out`. Reports what `bake` throws; gives the exit code.
int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<void(const Folders&)>& bake);

} // namespace bake
