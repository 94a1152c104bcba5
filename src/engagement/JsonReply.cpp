#include "engagement/JsonReply.h"

#include <nlohmann/json.hpp>

namespace engagement {
namespace {

using Json = nlohmann::ordered_json;

/// Writing recurses, so what lies deeper than any honest reply goes is dropped while reading.
constexpr int kDeepestNesting = 32;

} // namespace

std::optional<JsonMember> ReadJsonMember(std::string_view body, std::initializer_list<const char*> path) {
    const auto keep = [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestNesting; };
    const Json document = Json::parse(body, keep, false);
    if (!document.is_object())
        return std::nullopt;

    const Json* member = &document;
    for (const char* name : path) {
        const auto found = member->find(name);
        if (found == member->end() || found->is_null())
            return JsonMember{};
        member = &*found;
    }
    return JsonMember{member->dump(), member->is_string() ? member->get<std::string>() : member->dump()};
}

} // namespace engagement
