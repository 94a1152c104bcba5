#include "Client/Completions.h"

#include "Client/Redaction.h"
#include "platform/log/Log.h"

namespace Trimvale::Client::Completions {
namespace {

using platform::HttpOutcome;
using platform::HttpResponse;
using platform::HttpResult;
using platform::LogError;
using platform::LogInfo;
using platform::LogLevel;
using platform::LogWarning;
using Redaction::MaskBody;
using Redaction::MaskText;

void LogWhyUnanswered(const HttpResult& result, LogLevel levelOfUnknown) {
    switch (result.outcome) {
    case HttpOutcome::Error:
        return LogError("Request Finished with Error! {}",
                        result.error.empty() ? "No Exception" : result.error);
    case HttpOutcome::Aborted:
        return LogWarning("Request Aborted!");
    case HttpOutcome::ConnectionTimedOut:
        return LogError("Connection Timed Out!");
    case HttpOutcome::ProcessingTimedOut:
        return LogError("Processing the request Timed Out!");
    default:
        return platform::WriteLog(levelOfUnknown, "Unknown error");
    }
}

std::string RejectionMessage(const HttpResult& result) {
    if (result.response)
        return result.response->statusMessage.empty() ? "Response failure" : result.response->statusMessage;
    return result.outcome == HttpOutcome::ConnectionTimedOut ? Dto::ErrorCode::ConnectionTimeOut : "";
}

void LogReply(const HttpResponse& response) {
    try {
        const auto envelope = Dto::FromJsonText<Dto::ApiResponse<>>(response.body);
        if (response.IsSuccess())
            LogInfo("Request finished Successfully Status Code: {}-{} Message: {}",
                    ToString(envelope.statusCode), MaskText(envelope.message.value_or("")),
                    MaskBody(response.body));
        else
            LogWarning(
                "Request finished Successfully, but the server sent an error. Status Code: {}-{} Message: {}",
                response.statusCode, MaskText(response.statusMessage), MaskBody(response.body));
    } catch (const Dto::JsonError& error) {
        LogError("{}", error.what());
    }
}

} // namespace

void Settle(const HttpResult& result, const std::function<void(const HttpResponse&)>& accept,
            const std::function<void(std::exception_ptr)>& reject) {
    LogError("HERE");
    if (!result.IsSuccess()) {
        if (!result.response)
            LogWhyUnanswered(result, LogLevel::Error);
        return reject(std::make_exception_ptr(std::runtime_error(RejectionMessage(result))));
    }
    try {
        accept(*result.response);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        reject(std::current_exception());
    }
    LogInfo("FINALLY");
}

void LogAccepted(std::string_view status, const std::string& message, std::string_view body) {
    LogInfo("Request Finished with Status Code: {}, Message: {}, Data: {}", status, MaskText(message),
            MaskBody(body));
}

bool Report(const HttpResult& result) {
    if (result.response) {
        LogInfo("Response Headers: {}", Redaction::MaskHeaders(result.response->headers));
        LogReply(*result.response);
    } else {
        LogWhyUnanswered(result, LogLevel::Info);
    }
    return result.IsSuccess();
}

} // namespace Trimvale::Client::Completions
