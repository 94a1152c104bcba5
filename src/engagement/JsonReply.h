#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engagement {

struct JsonMember {
    /// As a JSON writer writes it, so a string keeps its quotes and escapes.
    std::string text = "null";
    /// A string's own characters, the JSON text of any other value, and nothing for null.
    std::string value;
};

/// The member that `path` leads to; a missing one reads as null. Nothing when `body` is no JSON object.
std::optional<JsonMember> ReadJsonMember(std::string_view body, std::initializer_list<const char*> path);

} // namespace engagement
