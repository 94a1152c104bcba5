#include "engagement/webhandler/RequestData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace com::zevrin::webhandler {
namespace {

using Json = nlohmann::ordered_json;
using platform::HttpPart;

struct TextForm {
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const HttpPart& part) const { return std::string(platform::AsText(part.content)); }
    std::string operator()(const RequestData* nested) const { return nested ? nested->ToJson() : ""; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

struct JsonForm {
    /// The objects that are being written, outermost first.
    std::vector<const RequestData*> open;

    Json operator()(const HttpPart& part) { return TextForm{}(part); }
    Json operator()(const auto& value) { return value; }
    Json operator()(const RequestData* data) {
        if (!data)
            return nullptr;
        open.push_back(data);
        Json object = Json::object();
        for (const auto& [name, value] : data->properties) {
            const auto* nested = std::get_if<const RequestData*>(&value);
            if (!nested || std::ranges::find(open, *nested) == open.end())
                object[name] = std::visit(*this, value);
        }
        open.pop_back();
        return object;
    }
};

} // namespace

std::vector<platform::HttpField> RequestData::ToFields() const {
    std::vector<platform::HttpField> fields;
    for (const auto& [name, value] : properties)
        fields.push_back({name, std::visit(TextForm{}, value)});
    return fields;
}

std::vector<HttpPart> RequestData::ToSections() const {
    std::vector<HttpPart> sections;
    for (const auto& [name, value] : properties) {
        const auto* section = std::get_if<HttpPart>(&value);
        if (!section)
            throw std::invalid_argument(fmt::format("The property {} is not a multipart form section", name));
        sections.push_back(*section);
    }
    return sections;
}

std::string RequestData::ToJson() const {
    return JsonForm{}(this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace com::zevrin::webhandler
