#pragma once

#include "platform/http/HttpMessages.h"

/// What the log may say of a reply: tokens, cookies, passwords and authorisation values become "***".
namespace Trimvale::Client::Redaction {

/// Free text, in which only the look of a secret gives it away: "Bearer ...", "token=..." or a web token.
std::string MaskText(std::string text);

/// JSON keeps its shape, and members are judged by their names too. Of any other body only the size is given
/// when it is binary or so much as mentions a secret. A long one is cut short.
std::string MaskBody(std::string_view body);

/// One line for each name, with its values joined by ", ".
std::string MaskHeaders(const std::vector<platform::HttpField>& headers);

} // namespace Trimvale::Client::Redaction
