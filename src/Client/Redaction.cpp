/*
 * Takes secrets out of text, reply bodies and headers before they are logged. Free text is
 * searched for lead-ins such as "bearer " and cut after each of them; JSON is parsed and walked
 * member by member; headers are judged by name first. JSON strings and header values whose names
 * give nothing away still go through the free-text search. Nothing here keeps state between calls.
 */
#include "Client/Redaction.h"

#include "Client/Dto/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Trimvale::Client::Redaction {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::size_t kLongestLoggedBody = 4096;

// Parts of names, matched anywhere and in either letter case: "authenticat" catches both
// "authenticate" and "Authentication". Entries must be lower case, since only the searched text is
// folded.
constexpr std::string_view kSecretWords[] = {"token",         "cookie",      "authorization",
                                             "authorisation", "authenticat", "secret",
                                             "password",      "api-key",     "apikey"};
/// What comes right before a secret. The last is how every JSON web token begins.
constexpr std::string_view kSecretLeads[] = {"bearer ", "token=", "password=", "eyj"};

// The projection folds `text` alone. Its unsigned parameter keeps bytes above 127 from reaching
// `tolower` as negative numbers.
std::size_t FindIgnoringCase(std::string_view text, std::string_view lowerWord) {
    const auto found =
        std::ranges::search(text, lowerWord, {}, [](unsigned char c) { return std::tolower(c); });
    return found.empty() ? std::string_view::npos : found.begin() - text.begin();
}

bool MentionsSecret(std::string_view text) {
    return std::ranges::any_of(kSecretWords, [&](std::string_view word) {
        return FindIgnoringCase(text, word) != std::string_view::npos;
    });
}

bool IsBinary(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c) && !std::isspace(c); });
}

void MaskJson(Dto::Json& json) {
    if (json.is_string())
        json = MaskText(json.get<std::string>());
    if (!json.is_structured())
        return;
    for (auto member = json.begin(); member != json.end(); ++member) {
        // A telling name hides its whole value, be it a number or a nested object, while null
        // stays readable as null. The object test comes first because array elements have no key.
        if (json.is_object() && MentionsSecret(member.key()) && !member->is_null())
            *member = kMask;
        else
            MaskJson(*member);
    }
}

std::string MaskWholeBody(std::string_view body) {
    try {
        Dto::Json json = Dto::ParseJson(body);
        MaskJson(json);
        return Dto::FormatJson(json);
    } catch (const Dto::JsonError&) {
        return IsBinary(body) || MentionsSecret(body) ? fmt::format("({} bytes)", body.size())
                                                      : MaskText(std::string(body));
    }
}

// Each round copies up to the end of the lead, adds the mask and drops the secret as far as its
// delimiter: "token=abc&x=1" gives "token=***&x=1". With no delimiter, the rest of the text is
// dropped.
std::string MaskAfter(std::string_view lead, std::string_view text) {
    std::string masked;
    for (std::size_t at; (at = FindIgnoringCase(text, lead)) != std::string_view::npos;) {
        const std::size_t secret = at + lead.size();
        masked.append(text.substr(0, secret)).append(kMask);
        text.remove_prefix(std::min(text.find_first_of(" \t\r\n\"'&,;<>", secret), text.size()));
    }
    return masked.append(text);
}

} // namespace

std::string MaskText(std::string text) {
    for (const std::string_view lead : kSecretLeads)
        text = MaskAfter(lead, text);
    return text;
}

std::string MaskBody(std::string_view body) {
    // Cut after masking: half a document no longer parses, and its members could not be judged.
    const std::string masked = MaskWholeBody(body);
    return masked.size() > kLongestLoggedBody ? masked.substr(0, kLongestLoggedBody) + "..." : masked;
}

std::string MaskHeaders(const std::vector<platform::HttpField>& headers) {
    std::vector<platform::HttpField> merged;
    // Repeated names share the place and spelling of the first: two "Set-Cookie" headers give
    // "Set-Cookie: ***, ***".
    for (const platform::HttpField& header : headers) {
        const std::string value = MentionsSecret(header.name) ? std::string(kMask) : MaskText(header.value);
        const auto earlier = std::ranges::find_if(merged, [&](const platform::HttpField& line) {
            return platform::SameHeaderName(line.name, header.name);
        });
        if (earlier == merged.end())
            merged.push_back({header.name, value});
        else
            earlier->value += ", " + value;
    }
    std::string lines;
    for (const auto& [name, value] : merged)
        lines += fmt::format("{}{}: {}", lines.empty() ? "" : "\n", name, value);
    return lines;
}

} // namespace Trimvale::Client::Redaction
