#include "platform/http/Origin.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? Lower(text) : std::string();
}

} // namespace

std::optional<Origin> Origin::Of(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // curl forgives a third slash, and would take the "api" of "https:///api" for a host that was left unset.
    if (Lower(url.substr(0, kScheme.size())) != kScheme || url.substr(kScheme.size()).starts_with('/') ||
        url.find('\0') != std::string_view::npos)
        return std::nullopt;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return Origin{PartOf(parsed.get(), CURLUPART_HOST), PartOf(parsed.get(), CURLUPART_PORT)};
}

bool Origin::IsLoopback() const {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

} // namespace platform
