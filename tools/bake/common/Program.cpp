/*
 * Parses the two required folders, hands them to the given function and turns an exception into a
 * message and exit code 1.
 */
#include "common/Program.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace bake {

int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<void(const Folders&)>& bake) {
    CLI::App app(description);
    std::string data, out;
    app.add_option("--data", data, "The folder of tables")->required();
    app.add_option("--out", out, "The asset folder")->required();
    // Returns early on a bad command line or for help, before `bake` runs.
    CLI11_PARSE(app, argc, argv);
    try {
        bake({data, out});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

} // namespace bake
