#pragma once

#include "Client/Dto/ApiResponse.h"
#include "platform/http/HttpMessages.h"

/// How the end of a request is logged and judged.
namespace Trimvale::Client::Completions {

/// Calls `accept` for a reply with a success status, and `reject` for any other end or when `accept` throws.
/// A rejection's message is the reply's status message where there is one.
void Settle(const platform::HttpResult& result,
            const std::function<void(const platform::HttpResponse&)>& accept,
            const std::function<void(std::exception_ptr)>& reject);

void LogAccepted(std::string_view status, const std::string& message, std::string_view body);

/// For the requests that settle no promise: logs the reply and says whether its status was a success.
bool Report(const platform::HttpResult& result);

} // namespace Trimvale::Client::Completions
