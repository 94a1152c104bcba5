/*
 * Keeps the list of registered targets and the shared test configuration, both made on first use
 * and kept until the program ends.
 */
#include "Target.h"

#include "platform/config/Config.h"

namespace fuzz {

// Being local to the function, the list exists before the first Registration adds to it, whichever
// source file is initialised first.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

platform::Config& Configured() {
    static platform::Services services;
    static platform::Config& config = [&]() -> platform::Config& {
        auto& made = services.Provide<platform::Config>();
        made.accountHost = made.secondHost = "127.0.0.1:1";
        made.restBaseUrl = "https://127.0.0.1:1/";
        made.aesKey = "a key string of the usual length";
        return made;
    }();
    return config;
}

} // namespace fuzz
