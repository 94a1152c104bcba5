/*
 * Looks up form fields for the scripts; a missing or malformed one leaves as a Refusal, which
 * Scripts::Answer turns into a 400 reply, so the scripts can use the results unchecked.
 */
#include "localbackend/Messages.h"

#include "accounts/protocol/Text.h"

namespace localbackend {

const std::string& Request::Text(std::string_view name) const {
    const auto found = fields.find(name);
    if (found == fields.end())
        throw Refusal(Status::BadRequest, "The request has no " + std::string(name) + ".");
    return found->second;
}

int Request::Integer(std::string_view name) const {
    if (const std::optional<int> value = accounts::ParseInt(Text(name)))
        return *value;
    throw Refusal(Status::BadRequest, "The request's " + std::string(name) + " is not an integer.");
}

} // namespace localbackend
