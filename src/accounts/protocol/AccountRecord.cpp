/*
 * Converts between the backend's account text and AccountInfo. Reading takes the fields by name
 * and hands the account to a callback once the coins are known, before the rest is parsed. Writing
 * leaves out coins and totalLikeCount. The liked designs travel as a comma-separated list both
 * ways.
 */
#include "accounts/AccountInfo.h"

#include "accounts/protocol/SeparatorRecord.h"
#include "accounts/protocol/Text.h"

std::string AccountInfo::likedToCommaSeparatedString() const {
    std::string text;
    // The first id gets a comma in front too: 3 and 8 give ",3,8", and no ids give an empty text.
    for (const int design : likedUserDesignIDs)
        text.append(",").append(std::to_string(design));
    return text;
}

namespace accounts {

std::set<int> ParseIdList(std::string_view text) {
    std::set<int> ids;
    for (const std::string_view item : Split(text, ",")) {
        // Skips the empty item that a leading comma makes. With the set dropping repeats, ",8,3,8"
        // gives 3 and 8.
        if (item.empty())
            continue;
        const std::optional<int> id = ParseInt(item);
        if (!id)
            throw RecordError("A liked design's id is not an integer.");
        ids.insert(*id);
    }
    return ids;
}

AccountInfo ParseAccountReply(std::string_view text,
                              const std::function<void(const AccountInfo&)>& balanceRead) {
    const SeparatorRecord record = SeparatorRecord::Read(text);
    AccountInfo account{
        .id = record.Integer("id"),
        .username = record.Text("username"),
        .password = record.Text("password"),
        .nickname = record.Text("nickname"),
        .email = record.Text("email"),
        .geoInfo = record.Text("geoInfo"),
        .profilePhotoPath = record.Text("profilePhotoPath"),
        .designURLs = record.Text("designURLs"),
        .custominfo = record.Text("custominfo"),
    };
    account.coins = record.Integer("coins");
    // Runs before the like list is parsed, so a bad id there throws only after the balance has
    // been delivered. The account passed has no likes or counts filled in yet.
    if (balanceRead)
        balanceRead(account);
    account.likedUserDesignIDs = ParseIdList(record.Text("likedUserDesignIDs"));
    account.totalLikeCount = record.Integer("totalLikeCount");
    account.loginCount = record.Integer("loginCount");
    return account;
}

// Writes each listed field whether or not it changed, so the account must be filled in completely
// first. The names match those that ParseAccountReply reads.
std::string AccountChangeRecord(const AccountInfo& account) {
    return SeparatorRecord::Write({
        {"id", account.id},
        {"username", account.username},
        {"password", account.password},
        {"nickname", account.nickname},
        {"email", account.email},
        {"geoInfo", account.geoInfo},
        {"profilePhotoPath", account.profilePhotoPath},
        {"designURLs", account.designURLs},
        {"custominfo", account.custominfo},
        {"likedUserDesignIDs", account.likedToCommaSeparatedString()},
        {"loginCount", account.loginCount},
    });
}

} // namespace accounts
