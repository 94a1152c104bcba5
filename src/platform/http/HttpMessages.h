#pragma once

#include "platform/files/Files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Put };

/// A header or a form field.
struct HttpField {
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

/// One section of a multipart form. Quotes and line breaks in the two names are escaped on the wire.
struct HttpPart {
    std::string name;
    Bytes content;
    /// Empty for a section that is not a file.
    std::string fileName;
    std::string mimeType;
};

/// The body is `body` when there is one; else a multipart form of `fields` and `parts` when there are
/// parts; else `fields`, URL-encoded. A raw body beside fields or parts fails the request, as one of them
/// would be lost. Any method may carry a body, GET included.
struct HttpRequest {
    /// Must be HTTPS. The path is sent as it is written, doubled slashes and dots included.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// A line break in a name or value fails the request.
    std::vector<HttpField> headers;
    std::vector<HttpField> fields;
    std::vector<HttpPart> parts;
    std::optional<Bytes> body;

    /// Replaces any header of that name, whatever its case.
    void SetHeader(std::string_view name, std::string_view value);
    void AddField(std::string_view name, std::string_view value);
    void AddFile(std::string_view name, Bytes content, std::string_view fileName, std::string_view mimeType);
    void SetBody(std::string_view text);
};

struct HttpResponse {
    int statusCode = 0;
    /// The words after the code in the status line; a server may leave them out.
    std::string statusMessage;
    /// In the order of their arrival; a name may repeat.
    std::vector<HttpField> headers;
    /// Text or, through `AsBytes`, a picture.
    std::string body;

    /// 200 to 299, or 304.
    bool IsSuccess() const { return (statusCode >= 200 && statusCode <= 299) || statusCode == 304; }
};

enum class HttpOutcome {
    /// A whole response arrived, whatever its status.
    Finished,
    Error,
    Aborted,
    ConnectionTimedOut,
    /// Connected, but the exchange took too long.
    ProcessingTimedOut,
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Error;
    /// Present exactly when the outcome is `Finished`.
    std::optional<HttpResponse> response;
    /// Why there is no response. It never quotes the request's headers or body, and so may be logged.
    std::string error;

    /// Finished, with a success status.
    bool IsSuccess() const { return response && response->IsSuccess(); }
};

/// Header names are compared without regard to case.
bool SameHeaderName(std::string_view a, std::string_view b);
/// The value of the first header of that name.
std::optional<std::string> FindHeader(const std::vector<HttpField>& headers, std::string_view name);

/// "a=1&b=x" with names and values percent-encoded: a query, or the body of a form.
std::string EncodeForm(const std::vector<HttpField>& fields);

} // namespace platform
