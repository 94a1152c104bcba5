/*
 * Sets the headers of a JSON request. The authorised form sets the content type as well, so a
 * caller needs only one of the two functions.
 */
#pragma once

#include "platform/http/HttpMessages.h"

namespace Trimvale::Client::RequestExtensions {

inline constexpr std::string_view kJsonContentType = "application/json; charset=UTF-8";

inline void SetJsonContentHeaders(platform::HttpRequest& request) {
    request.SetHeader("Content-Type", kJsonContentType);
}

inline void SetAuthHeaders(platform::HttpRequest& request, std::string_view accessToken) {
    SetJsonContentHeaders(request);
    request.SetHeader("Authorization", "Bearer " + std::string(accessToken));
}

} // namespace Trimvale::Client::RequestExtensions
