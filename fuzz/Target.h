#pragma once

// A fuzz target is a function of the bytes, written once with `FUZZ_TARGET(Name) { ... input ... }`. Built
// with TRIMVALE_FUZZ it becomes the entry point of a libFuzzer program; otherwise it is registered, and the
// replay test feeds it the kept cases in fuzz/cases/Name/.
//
// A target catches only the failures that its entry point documents. Anything else that escapes, and
// anything that the sanitizers see, is a fault.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
class Config;
}

namespace fuzz {

using Input = std::span<const std::uint8_t>;
using Body = void (*)(Input);

struct Target {
    const char* name;
    Body body;
};

std::vector<Target>& Targets();

struct Registration {
    Registration(const char* name, Body body) { Targets().push_back({name, body}); }
};

/// The configuration of an installation that talks to a server on this machine; made on the first call.
platform::Config& Configured();

inline std::string_view Text(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

/// The first byte, and the rest; 0 and nothing for no input.
inline std::pair<std::uint8_t, Input> Split(Input input) {
    if (input.empty())
        return {0, input};
    return {input[0], input.subspan(1)};
}

} // namespace fuzz

#ifdef TRIMVALE_LIBFUZZER
#define FUZZ_TARGET(name)                                                                                    \
    static void name##Body(fuzz::Input);                                                                     \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                      \
        name##Body({data, size});                                                                            \
        return 0;                                                                                            \
    }                                                                                                        \
    static void name##Body(fuzz::Input input)
#else
#define FUZZ_TARGET(name)                                                                                    \
    static void name##Body(fuzz::Input);                                                                     \
    static const fuzz::Registration name##Registration{#name, name##Body};                                   \
    static void name##Body(fuzz::Input input)
#endif
