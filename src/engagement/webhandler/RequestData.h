#pragma once

#include "platform/http/HttpMessages.h"

#include <variant>

namespace com::zevrin::webhandler {

/// What a request carries: named values, in the order in which they are sent. A URL-encoded form is one of
/// these whose values are all texts.
struct RequestData {
    /// A nested object is not owned, may be null, and may lead back to one that holds it.
    using Value =
        std::variant<std::string, std::int64_t, double, bool, platform::HttpPart, const RequestData*>;

    struct Property {
        std::string name;
        Value value;
    };

    std::vector<Property> properties;

    /// Each value in its text form; a section gives its content and a nested object its JSON.
    std::vector<platform::HttpField> ToFields() const;
    /// Throws `std::invalid_argument` unless every value is a section.
    std::vector<platform::HttpPart> ToSections() const;
    /// Without indentation. A property that would close a loop is left out.
    std::string ToJson() const;
};

} // namespace com::zevrin::webhandler
