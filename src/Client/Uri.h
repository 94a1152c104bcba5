#pragma once

#include <string>
#include <string_view>

namespace Trimvale::Client {

/// An absolute HTTPS address. Building a bad one throws `std::invalid_argument`, before any request exists.
class Uri {
public:
    explicit Uri(std::string text);

    /// This address with one more path segment, whatever characters `segment` holds. "." and ".." throw, as
    /// no escaping keeps a server from reading them as steps.
    Uri operator/(std::string_view segment) const;

    const std::string& ToString() const { return text; }

private:
    std::string text;
};

} // namespace Trimvale::Client
