#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

/// A player's account as the backend keeps it. It holds the password value, so it is never logged.
class AccountInfo {
public:
    using Completed = std::function<void(bool success)>;

    int id = 0;
    std::string username;
    /// This and the other texts are the backend's: the game only carries them there and back.
    std::string password;
    std::string nickname;
    std::string email;
    std::string geoInfo;
    std::string profilePhotoPath;
    std::string designURLs;
    std::string custominfo;
    std::set<int> likedUserDesignIDs;
    int totalLikeCount = 0;
    int loginCount = 0;
    int coins = 0;

    /// Reads an account reply, and makes its balance and user name the stored ones. Throws
    /// `accounts::RecordError` on a bad reply; a balance that was read before the fault stays stored.
    static AccountInfo Make(std::string_view dataAsText);

    /// Posts the record as it is now. `completed` may be empty; it runs once, whether or not this record
    /// still exists, and at once for a record that cannot be sent.
    void UploadChanges(Completed completed) const;

    /// Every id has a comma before it.
    std::string likedToCommaSeparatedString() const;
};

namespace accounts {

/// The parser behind `AccountInfo::Make`. `balanceRead` sees the record once it is read as far as `coins`.
AccountInfo ParseAccountReply(std::string_view text,
                              const std::function<void(const AccountInfo&)>& balanceRead = {});

/// Reads ids between commas, skipping empty items. Throws `RecordError` on any other item.
std::set<int> ParseIdList(std::string_view text);

/// Throws `RecordError` when a value holds a separator.
std::string AccountChangeRecord(const AccountInfo& account);

} // namespace accounts
