#include "community/TopUserItem.h"

#include "accounts/protocol/Text.h"
#include "community/Competition.h"
#include "engine/ui/Text.h"
#include "shell/pages.h"

#include <fmt/core.h>

namespace {

enum Field : std::size_t { kId, kUsername, kNickname, kLocation, kPhoto, kLikes, kFieldCount };

} // namespace

std::vector<TopUser> TopUser::ParseList(std::string_view reply, std::size_t most) {
    std::vector<TopUser> users;
    for (const std::string_view row : accounts::Split(reply, ";")) {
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

void TopUserItem::SetInfo(const std::string& playername, const std::string& playerLocation, int likes,
                          int position) {
    Text->text = playername;
    if (!playerLocation.empty() && playerLocation != "Unknown")
        Text->text += "\n" + playerLocation;
    Text->text += fmt::format("\n{} Like{}", likes, likes == 1 ? "" : "s");
    Number->text = std::to_string(position);
}

void TopUserItem::Click() {
    white::pages->Competition->ShowUsersDesigns(username, nickname);
}
