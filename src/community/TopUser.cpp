/*
 * Turns a reply into user records, splitting rows at ";" and fields at "-", and keeps the reply's
 * order.
 */
#include "community/TopUser.h"

#include "accounts/protocol/Text.h"

namespace {

// The order of the fields within a row, so each name doubles as an index.
enum Field : std::size_t { kId, kUsername, kNickname, kLocation, kPhoto, kLikes, kFieldCount };

} // namespace

std::vector<TopUser> TopUser::ParseList(std::string_view reply, std::size_t most) {
    std::vector<TopUser> users;
    for (const std::string_view row : accounts::Split(reply, ";")) {
        // Counts accepted users, so a skipped row takes no place.
        if (users.size() == most)
            break;
        const std::vector<std::string_view> fields = accounts::Split(row, "-");
        if (fields.size() < kFieldCount)
            continue;
        const auto text = [&](Field field) { return std::string(fields[field]); };
        const auto id = accounts::ParseInt(fields[kId]), likes = accounts::ParseInt(fields[kLikes]);
        if (id && likes)
            users.push_back({*id, text(kUsername), text(kNickname), text(kLocation), text(kPhoto), *likes});
    }
    return users;
}
