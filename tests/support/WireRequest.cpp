/*
 * Parses the text of an HTTP request into the pieces that tests check. The parsers work on string
 * views that `TakeUntil` shortens from the front, so each step goes on where the last one stopped.
 * The form and multipart readers parse the stored body anew on each call.
 */
#include "support/WireRequest.h"

#include "platform/url/PercentEncoding.h"

#include <algorithm>

namespace support {
namespace {

using platform::HttpField;

constexpr std::string_view kLineEnd = "\r\n";

/// Removes from `text` and returns what comes before the first `separator`, or all of it.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    // From "a=1&b=2" and "&" this takes "a=1" and leaves "b=2"; the next call takes "b=2" and
    // leaves nothing. The minimum below covers that last case, where no separator follows.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
}

/// Takes the lines up to the first empty one.
std::vector<HttpField> TakeHeaders(std::string_view& text) {
    std::vector<HttpField> headers;
    // Used-up text also yields an empty line, so headers without a closing blank line end the loop
    // too.
    for (std::string_view line; !(line = TakeUntil(text, kLineEnd)).empty();) {
        const std::string_view name = TakeUntil(line, ":");
        headers.push_back({std::string(name), std::string(line.substr(line.starts_with(' ') ? 1 : 0))});
    }
    return headers;
}

std::string QuotedAttribute(std::string_view header, const std::string& name) {
    // The leading "; " keeps `name` from matching inside `filename`. If the attribute is missing,
    // this takes the whole header and the result is empty.
    TakeUntil(header, "; " + name + "=\"");
    return std::string(TakeUntil(header, "\""));
}

std::string DecodeFormText(std::string_view encoded) {
    std::string text(encoded);
    // Plus signs are replaced before decoding, so that an encoded one survives: "a+b%2Bc" becomes
    // "a b+c".
    std::ranges::replace(text, '+', ' ');
    return platform::PercentDecode(text).value_or(text);
}

} // namespace

WireRequest WireRequest::FromHead(std::string_view head) {
    std::string_view line = TakeUntil(head, kLineEnd);
    // Braced initializers run from left to right, which the two takes from `line` rely on: "GET /a
    // HTTP/1.1" gives "GET", then "/a".
    return {.method = std::string(TakeUntil(line, " ")),
            .target = std::string(TakeUntil(line, " ")),
            .headers = TakeHeaders(head)};
}

std::vector<HttpField> WireRequest::Fields() const {
    std::vector<HttpField> fields;
    for (std::string_view rest = body; !rest.empty();) {
        std::string_view pair = TakeUntil(rest, "&");
        // A pair without "=" becomes a field with an empty value.
        fields.push_back({DecodeFormText(TakeUntil(pair, "=")), DecodeFormText(pair)});
    }
    return fields;
}

std::optional<std::string> WireRequest::Field(std::string_view name) const {
    for (const HttpField& field : Fields())
        if (field.name == name)
            return field.value;
    return std::nullopt;
}

std::vector<platform::HttpPart> WireRequest::Parts() const {
    constexpr std::string_view kMultipart = "multipart/form-data; boundary=";
    const std::string type = Header("Content-Type").value_or("");
    if (!type.starts_with(kMultipart))
        return {};
    const std::string delimiter = "--" + type.substr(kMultipart.size());

    std::vector<platform::HttpPart> parts;
    std::string_view rest = body;
    TakeUntil(rest, delimiter);
    // A line end after the delimiter announces another section; the closing delimiter is followed
    // by "--" instead, which ends the loop.
    while (rest.starts_with(kLineEnd)) {
        rest.remove_prefix(kLineEnd.size());
        // The line end before a delimiter belongs to the delimiter and not to the content.
        std::string_view section = TakeUntil(rest, std::string(kLineEnd) + delimiter);
        const std::vector<HttpField> sectionHeaders = TakeHeaders(section);
        const std::string disposition =
            platform::FindHeader(sectionHeaders, "Content-Disposition").value_or("");
        parts.push_back({.name = QuotedAttribute(disposition, "name"),
                         .content = platform::Bytes(section.begin(), section.end()),
                         .fileName = QuotedAttribute(disposition, "filename"),
                         .mimeType = platform::FindHeader(sectionHeaders, "Content-Type").value_or("")});
    }
    return parts;
}

} // namespace support
