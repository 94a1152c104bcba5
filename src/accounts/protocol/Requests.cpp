/*
 * Builds the form posts for the account backend and judges the replies. A value that may fail to
 * build goes through `Prepared`, which turns the exception into an error result for the same
 * handler that would have received the reply. The reply tests all read the body through `BodyOf`,
 * which copes with a missing response, and they look for fixed text instead of parsing JSON.
 * Logging passes bodies through `ForLog` first, so that records do not reach the log.
 */
#include "accounts/protocol/Requests.h"

#include "accounts/PHPPaths.h"
#include "accounts/protocol/Text.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"

namespace accounts {
namespace {

using platform::HttpOutcome;
using platform::HttpResult;

/// Takes white space and then `token` off the front of `text`, if the token is there.
bool Skip(std::string_view& text, std::string_view token) {
    // The white space is gone even when the token is missing and the result is false.
    text = TrimFront(text);
    if (!text.starts_with(token))
        return false;
    text.remove_prefix(token.size());
    return true;
}

/// The digits of the last member "id" that has some, quoted or not.
std::string_view LastIdDigits(std::string_view members) {
    std::string_view digits;
    const std::vector<std::string_view> pieces = Split(members, "\"id\"");
    // The first piece is what precedes the first "id", so it is passed over. A value without
    // leading digits, such as null, leaves the earlier find in place: from "id":"12","id":null the
    // result is 12.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        std::string_view value = pieces[i];
        if (!Skip(value, ":"))
            continue;
        Skip(value, "\"");
        value = value.substr(0, value.find_first_not_of("0123456789"));
        if (!value.empty())
            digits = value;
    }
    return digits;
}

} // namespace

platform::HttpRequest FormPost(std::string url, std::vector<platform::HttpField> fields) {
    return {.url = std::move(url), .method = platform::HttpMethod::Post, .fields = std::move(fields)};
}

platform::HttpRequest ScriptPost(std::string_view suffix, std::vector<platform::HttpField> fields) {
    return FormPost(PHPPaths::basePath().append(suffix), std::move(fields));
}

platform::HttpRequest PictureUpload(std::string_view suffix, platform::Bytes png, std::string_view fileName) {
    platform::HttpRequest request = ScriptPost(suffix, {});
    request.AddFile("file", std::move(png), fileName, "image/png");
    return request;
}

// The handler runs before this returns, so a caller that gets nothing must not report the failure
// again. Only `std::runtime_error` is caught; other exceptions pass through.
std::optional<std::string> Prepared(const ResultHandler& handler,
                                    const std::function<std::string()>& prepare) {
    HttpResult failure{.outcome = HttpOutcome::Error};
    try {
        return prepare();
    } catch (const std::runtime_error& error) {
        failure.error = error.what();
    }
    platform::LogError("A request was not sent: {}", failure.error);
    if (handler)
        handler(failure);
    return std::nullopt;
}

void SendChangeRecord(std::string_view suffix, int id, const std::function<std::string()>& write,
                      const ResultHandler& handler) {
    // On failure `Prepared` has already told the handler, so nothing is left to do here.
    if (const std::optional<std::string> record = Prepared(handler, write))
        platform::Get<platform::Http>().Send(
            ScriptPost(suffix, {{"id", std::to_string(id)}, {"info", *record}}), handler);
}

// The view points into `result` and must not outlive it.
std::string_view BodyOf(const HttpResult& result) {
    return result.response ? std::string_view(result.response->body) : std::string_view();
}

bool ReplySaysSuccess(const HttpResult& result) {
    return result.IsSuccess() && Contains(BodyOf(result), "success");
}

bool ReplyHasJsonSuccess(const HttpResult& result) {
    // Case is ignored but spacing is not: a blank after the colon makes the test fail.
    return result.IsSuccess() && ContainsIgnoringCase(BodyOf(result), R"("status":"success")");
}

std::optional<int> ReplyAsId(const HttpResult& result) {
    return result.IsSuccess() ? ParseInt(BodyOf(result)) : std::nullopt;
}

std::optional<int> ParseProviderUserId(std::string_view body) {
    // Matches "user"\s*:\s*\{[^}]*"id"\s*:\s*"?(\d+) by hand: std::regex recurses once for each
    // character, so a long reply would overflow the stack.
    constexpr std::string_view kUser = "\"user\"";
    // A "user" that is not followed by a colon and an opening brace is passed over, and the search
    // goes on behind it. In {"user":1,"user":{"id":"42"}} the first is skipped and the second
    // gives 42.
    for (std::size_t at = body.find(kUser); at != std::string_view::npos; at = body.find(kUser)) {
        body.remove_prefix(at + kUser.size());
        if (!Skip(body, ":") || !Skip(body, "{"))
            continue;
        // Ends at the first closing brace, even that of a nested object, or at the end of a reply
        // that is cut off.
        const std::string_view members = body.substr(0, body.find('}'));
        if (const std::string_view digits = LastIdDigits(members); !digits.empty()) {
            const std::optional<int> id = ParseInt(digits);
            // Digits too large for an int leave `id` empty, and an empty optional is not greater
            // than 0, so both cases give nothing. Later "user" objects are not tried.
            return id > 0 ? id : std::nullopt;
        }
        body.remove_prefix(members.size());
    }
    return std::nullopt;
}

std::string_view InterruptionText(HttpOutcome outcome) {
    switch (outcome) {
    case HttpOutcome::Aborted:
        return "Request Aborted!";
    case HttpOutcome::ConnectionTimedOut:
        return "Connection Timed Out!";
    case HttpOutcome::ProcessingTimedOut:
        return "Processing the request Timed Out!";
    default:
        return {};
    }
}

void LogOutcome(const HttpResult& result, std::string_view prefix) {
    switch (result.outcome) {
    case HttpOutcome::Finished:
        // Relies on a finished result having a response, which is read here without a test.
        return platform::LogWarning("{}Request finished Successfully{}. Status Code: {}-{} Message: {}",
                                    prefix, result.IsSuccess() ? "" : ", but the server sent an error",
                                    result.response->statusCode, result.response->statusMessage,
                                    ForLog(BodyOf(result)));
    case HttpOutcome::Error:
        return platform::LogError("{}Request Finished with Error! {}", prefix,
                                  result.error.empty() ? "No Exception" : result.error);
    case HttpOutcome::Aborted:
        return platform::LogWarning("{}{}", prefix, InterruptionText(result.outcome));
    default:
        return platform::LogError("{}{}", prefix, InterruptionText(result.outcome));
    }
}

std::string ForLog(std::string_view body, std::string_view secret) {
    // Each pair of a written record has this separator, so finding it is enough to withhold the
    // body.
    if (Contains(body, PHPPaths::fieldNameValueSeparator))
        return "(a record)";
    // With no secret given, `ReplaceAll` finds nothing to replace and the body stays as it is.
    return ReplaceAll(body, secret, "***");
}

} // namespace accounts
