#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The server that an HTTPS address leads to.
struct Origin {
    /// In lower case; an IPv6 address keeps its brackets.
    std::string host;
    std::string port;

    /// Nothing unless `url` is a well-formed HTTPS address with a host.
    static std::optional<Origin> Of(std::string_view url);

    std::string HostAndPort() const { return host + ':' + port; }
    bool IsLoopback() const;
};

} // namespace platform
