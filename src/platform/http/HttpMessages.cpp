#include "platform/http/HttpMessages.h"

#include "platform/url/PercentEncoding.h"

#include <algorithm>
#include <cctype>

namespace platform {

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    HttpField replacement{std::string(name), std::string(value)};
    std::erase_if(headers,
                  [&](const HttpField& header) { return SameHeaderName(header.name, replacement.name); });
    headers.push_back(std::move(replacement));
}

void HttpRequest::AddField(std::string_view name, std::string_view value) {
    fields.push_back({std::string(name), std::string(value)});
}

void HttpRequest::AddFile(std::string_view name, Bytes content, std::string_view fileName,
                          std::string_view mimeType) {
    parts.push_back({std::string(name), std::move(content), std::string(fileName), std::string(mimeType)});
}

void HttpRequest::SetBody(std::string_view text) {
    body.emplace(text.begin(), text.end());
}

bool SameHeaderName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string> FindHeader(const std::vector<HttpField>& headers, std::string_view name) {
    for (const HttpField& header : headers)
        if (SameHeaderName(header.name, name))
            return header.value;
    return std::nullopt;
}

std::string EncodeForm(const std::vector<HttpField>& fields) {
    std::string encoded;
    for (const HttpField& field : fields) {
        if (!encoded.empty())
            encoded += '&';
        encoded += PercentEncode(field.name) + '=' + PercentEncode(field.value);
    }
    return encoded;
}

} // namespace platform
