#pragma once

#include "platform/http/HttpMessages.h"

#include <functional>

/// How a request to the account backend is built, and the fixed tests by which its reply is judged.
namespace accounts {

platform::HttpRequest FormPost(std::string url, std::vector<platform::HttpField> fields);
/// These two take one of the suffixes of `PHPPaths`.
platform::HttpRequest ScriptPost(std::string_view suffix, std::vector<platform::HttpField> fields);
platform::HttpRequest PictureUpload(std::string_view suffix, platform::Bytes png, std::string_view fileName);

using ResultHandler = std::function<void(const platform::HttpResult&)>;

/// The value that `prepare` makes for a request. If it throws, for want of a key or for a text that must
/// not be sent, there is none, and `handler` hears of that at once as it would of any other error.
std::optional<std::string> Prepared(const ResultHandler& handler,
                                    const std::function<std::string()>& prepare);

/// Posts the record that `write` makes for the account or design `id`.
void SendChangeRecord(std::string_view suffix, int id, const std::function<std::string()>& write,
                      const ResultHandler& handler);

/// Empty when no response came.
std::string_view BodyOf(const platform::HttpResult& result);

// Each of these also wants a success status.

bool ReplySaysSuccess(const platform::HttpResult& result);
bool ReplyHasJsonSuccess(const platform::HttpResult& result);
/// The whole body as an integer.
std::optional<int> ReplyAsId(const platform::HttpResult& result);

/// The positive "id" of the "user" object in a provider log-in's reply, which need not be valid JSON.
std::optional<int> ParseProviderUserId(std::string_view body);

/// The fixed words for an abort or a time-out, such as "Request Aborted!"; empty for the other outcomes.
std::string_view InterruptionText(platform::HttpOutcome outcome);

/// Writes the line for the outcome, at its level, behind `prefix`. A body is quoted as `ForLog` has it.
void LogOutcome(const platform::HttpResult& result, std::string_view prefix = "");

/// The body of a reply, fit for the log: a server may quote the request that it turns down, so `secret`
/// is masked, and a body that holds a record is withheld.
std::string ForLog(std::string_view body, std::string_view secret = "");

} // namespace accounts
