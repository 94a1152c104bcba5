#pragma once

#include <string>
#include <string_view>

class AS_Methods {
public:
    AS_Methods() = delete;

    /// The value that stands for a password on the wire: SHA-512 in 128 upper-case hex digits. The backend
    /// knows passwords in ASCII, so every other character counts as `?`.
    static std::string Hash(std::string_view password);
};
