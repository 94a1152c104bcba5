// What the REST service and the web requests answer.

#include "Client/Dto/ApiResponse.h"
#include "Client/Dto/Design.h"
#include "Client/Dto/Json.h"
#include "Client/Dto/Lists.h"
#include "Target.h"
#include "engagement/JsonReply.h"

namespace Dto = Trimvale::Client::Dto;

FUZZ_TARGET(JsonReplies) {
    fuzz::Configured();
    const std::string_view text = fuzz::Text(input);
    try {
        const Dto::Json json = Dto::ParseJson(text);
        // What is written out reads back as the same value.
        const std::string written = Dto::FormatJson(json);
        // The texts compared are both our own output, since the input may differ from it in
        // spacing alone.
        if (Dto::FormatJson(Dto::ParseJson(written)) != written)
            __builtin_trap();
    } catch (const Dto::JsonError&) {
    }
    // Each reading has its own try, so text that one of them rejects still reaches the next.
    try {
        (void)Dto::FromJsonText<Dto::ApiResponse<>>(text);
    } catch (const Dto::JsonError&) {
    }
    try {
        (void)Dto::FromJsonText<Dto::ApiResponse<Dto::PagedResponse<Dto::DesignDto>>>(text);
    } catch (const Dto::JsonError&) {
    }
    // These lookups stand outside any try: malformed text or an absent member must not make them
    // throw.
    for (const auto& path : {std::initializer_list<const char*>{"data", "value"}, {"message"}, {"datetime"}})
        (void)engagement::ReadJsonMember(text, path);
}
