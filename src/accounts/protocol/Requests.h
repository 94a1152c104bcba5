#pragma once

#include "platform/http/HttpMessages.h"

/// How a request to the account backend is built, and the fixed tests by which its reply is judged.
namespace accounts {

platform::HttpRequest FormPost(std::string url, std::vector<platform::HttpField> fields);
platform::HttpRequest PictureUpload(std::string url, platform::Bytes png, std::string_view fileName);

/// Empty when no response came.
std::string_view BodyOf(const platform::HttpResult& result);

// Each of these also wants a success status.

bool ReplySaysSuccess(const platform::HttpResult& result);
bool ReplyHasJsonSuccess(const platform::HttpResult& result);
/// The whole body as an integer.
std::optional<int> ReplyAsId(const platform::HttpResult& result);

/// The positive "id" of the "user" object in a provider log-in's reply, which need not be valid JSON.
std::optional<int> ParseProviderUserId(std::string_view body);

/// Writes the line for the outcome, at its level, behind `prefix`. A body is quoted as `ForLog` has it.
void LogOutcome(const platform::HttpResult& result, std::string_view prefix = "");

/// The body of a reply, fit for the log: a server may quote the request that it turns down, so `secret`
/// is masked, and a body that holds a record is withheld.
std::string ForLog(std::string_view body, std::string_view secret = "");

} // namespace accounts
