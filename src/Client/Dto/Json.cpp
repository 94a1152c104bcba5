#include "Client/Dto/Json.h"

#include "platform/encoding/Base64.h"

#include <fmt/core.h>

#include <utility>

namespace Trimvale::Client::Dto {
namespace {

constexpr int kDeepestNesting = 64;

/// A scan of its own, because the parser's hook for this takes quadratic time on a long list.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char c = text[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kDeepestNesting;
}

/// A value that travels as a JSON string.
template <class Parse>
auto ReadEncoded(const Json& json, Parse parse, std::string_view kind) {
    detail::Codec::Expect(json.is_string(), kind);
    auto value = parse(json.get_ref<const std::string&>());
    detail::Codec::Expect(value.has_value(), kind);
    return *std::move(value);
}

} // namespace

Json ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text))
        throw JsonError("The JSON is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw JsonError(fmt::format("The text is not JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("The JSON holds a number that is out of range");
    }
}

std::string FormatJson(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

namespace detail {

void Codec::Expect(bool holds, std::string_view kind) {
    if (!holds)
        throw JsonError(fmt::format("The JSON holds something else where {} is expected", kind));
}

Json Codec::Write(const platform::Bytes& bytes) {
    return platform::ToBase64(bytes);
}

void Codec::Read(const Json& json, std::string& text) {
    Expect(json.is_string(), "a text");
    json.get_to(text);
}

void Codec::Read(const Json& json, bool& truth) {
    Expect(json.is_boolean(), "true or false");
    json.get_to(truth);
}

void Codec::Read(const Json& json, std::int32_t& number) {
    Expect(json.is_number_unsigned()
               ? std::in_range<std::int32_t>(json.get<std::uint64_t>())
               : json.is_number_integer() && std::in_range<std::int32_t>(json.get<std::int64_t>()),
           "a 32-bit integer");
    json.get_to(number);
}

void Codec::Read(const Json& json, Guid& guid) {
    guid = ReadEncoded(json, Guid::Parse, "an identifier");
}

void Codec::Read(const Json& json, DateTime& time) {
    time = ReadEncoded(json, DateTime::Parse, "a date and time");
}

void Codec::Read(const Json& json, platform::Bytes& bytes) {
    bytes = ReadEncoded(json, platform::FromBase64, "Base64");
}

void Codec::Read(const Json& json, std::map<std::string, std::string>& map) {
    Expect(json.is_object(), "an object");
    map.clear();
    for (const auto& [key, value] : json.items())
        Read(value, map[key]);
}

} // namespace detail
} // namespace Trimvale::Client::Dto
