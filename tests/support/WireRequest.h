#pragma once

#include "platform/http/HttpMessages.h"

namespace support {

/// A request as it reached the scripted server.
struct WireRequest {
    std::string method;
    /// The path and query exactly as sent.
    std::string target;
    std::vector<platform::HttpField> headers;
    std::string body;

    /// `head` is the request line and the headers.
    static WireRequest FromHead(std::string_view head);

    /// The target without its query.
    std::string Path() const { return target.substr(0, target.find('?')); }
    std::optional<std::string> Header(std::string_view name) const {
        return platform::FindHeader(headers, name);
    }
    /// The body read as a URL-encoded form, in order.
    std::vector<platform::HttpField> Fields() const;
    std::optional<std::string> Field(std::string_view name) const;
    /// The sections of a multipart body, in order; none for any other body.
    std::vector<platform::HttpPart> Parts() const;
};

} // namespace support
