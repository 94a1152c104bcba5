/*
 * Fills a Config from one JSON file. Load has ReadObject read and parse the file, then takes the
 * keys one at a time: kFields says which member a key sets and what form its text must have, and
 * Flaw judges that form. A problem found on the way ends in Refuse, which throws. Fields are set
 * as the loop goes, so those set before a refusal keep their new values.
 */
#include "platform/config/Config.h"

#include "platform/files/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t kLargestConfigFile = std::size_t{1} << 20;
constexpr std::string_view kHttps = "https://";

enum class Form { Text, Host, BaseUrl };

struct Field {
    std::string_view key;
    std::string Config::*member;
    Form form = Form::Text;
};

// Each row ties a JSON key to a std::string member, so a new text setting needs a row here or Load
// refuses its key. caFile is a path, and Load handles it apart.
constexpr Field kFields[] = {
    {"accountHost", &Config::accountHost, Form::Host},
    {"secondHost", &Config::secondHost, Form::Host},
    {"trimvaleHost", &Config::trimvaleHost, Form::Host},
    {"halvornHost", &Config::halvornHost, Form::Host},
    {"developmentHost", &Config::developmentHost, Form::Host},
    {"restBaseUrl", &Config::restBaseUrl, Form::BaseUrl},
    {"aesKey", &Config::aesKey},
    {"rsaPublicKey", &Config::rsaPublicKey},
    {"rsaPrivateKey", &Config::rsaPrivateKey},
    {"interstitialAdUnit", &Config::interstitialAdUnit},
    {"rewardedAdUnit", &Config::rewardedAdUnit},
    {"consentTestDevice", &Config::consentTestDevice},
    {"storeLink", &Config::storeLink},
    {"secondGameAndroidLink", &Config::secondGameAndroidLink},
    {"secondGameIosLink", &Config::secondGameIosLink},
    {"websiteLink", &Config::websiteLink},
    {"privacyPolicyLink", &Config::privacyPolicyLink},
};

[[noreturn]] void Refuse(const fs::path& file, std::string_view problem) {
    throw std::runtime_error(fmt::format("Configuration file {}: {}", file.string(), problem));
}

json ReadObject(const fs::path& file) {
    const std::optional<Bytes> bytes = ReadFile(file, kLargestConfigFile);
    if (!bytes)
        Refuse(file, "cannot be read");
    const std::string_view text = AsText(*bytes);
    json document;
    // The parser's own messages quote what it was reading, which may be a key.
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        Refuse(file, fmt::format("not valid JSON at line {}", line));
    } catch (const json::exception&) {
        // Reached by a number out of range, such as 1e999, which the parser reports without a
        // position.
        Refuse(file, "not valid JSON");
    }
    if (!document.is_object())
        Refuse(file, "must hold one JSON object");
    return document;
}

/// What is wrong with `value`, or the empty text.
std::string_view Flaw(Form form, std::string_view value) {
    if (value.empty())
        return {};
    if (form == Form::Host && value.find_first_of("/\\?#@ \t\r\n") != std::string_view::npos)
        return "must be a host name with an optional port, without scheme or path";
    if (form == Form::BaseUrl &&
        !(value.starts_with(kHttps) && value.size() > kHttps.size() && value.ends_with('/')))
        return "must begin with https:// and end with /";
    return {};
}

} // namespace

void Config::Load(const fs::path& file) {
    const json document = ReadObject(file);
    for (const auto& [key, value] : document.items()) {
        // dump adds the quotes and escapes control characters, so a key that holds a line break
        // still gives a one-line message.
        const std::string quotedKey = json(key).dump();
        const bool isCaFile = key == "caFile";
        const Field* field = std::ranges::find(kFields, key, &Field::key);
        if (!isCaFile && field == std::end(kFields))
            Refuse(file, "unknown key " + quotedKey);
        if (!value.is_string())
            Refuse(file, quotedKey + " must be a string");

        const std::string& text = value.get_ref<const std::string&>();
        if (isCaFile) {
            // An absolute caFile replaces the folder on its left; a relative "ca.pem" named in
            // /srv/game.json becomes /srv/ca.pem.
            caFile = text.empty() ? fs::path() : fs::absolute(file).parent_path() / text;
            if (!caFile.empty() && !ReadFile(caFile))
                Refuse(file, quotedKey + " names a file that cannot be read");
        } else if (const std::string_view flaw = Flaw(field->form, text); !flaw.empty()) {
            Refuse(file, fmt::format("{} {}", quotedKey, flaw));
        } else {
            this->*field->member = text;
        }
    }
}

} // namespace platform
