/*
 * Connects the design parsers and the change record to the running game. Both list readers pass
 * their arguments on with the current player's name, and UploadChanges posts one design's record
 * under its id.
 */
#include "accounts/BarberResultPhotoInfo.h"

#include "accounts/AccountManager.h"
#include "accounts/PHPPaths.h"
#include "accounts/protocol/Requests.h"
#include "platform/log/Log.h"
#include "shell/pages.h"

using namespace accounts;

std::vector<BarberResultPhotoInfo> BarberResultPhotoInfo::Make(std::string_view s,
                                                               std::string_view fvSeparator,
                                                               std::string_view lineSeparator,
                                                               CompetitionPageType type) {
    // The parser compares owners with the name as it is now, so a list read before another player
    // logs in keeps its old canMakeChanges flags.
    return ParseDesignList(s, fvSeparator, lineSeparator, type, white::pages->AccountManager->username);
}

std::vector<BarberResultPhotoInfo> BarberResultPhotoInfo::MakeLegacy(std::string_view s,
                                                                     std::string_view fvSeparator,
                                                                     std::string_view lineSeparator,
                                                                     CompetitionPageType type) {
    return ParseLegacyDesignList(s, fvSeparator, lineSeparator, type, white::pages->AccountManager->username);
}

void BarberResultPhotoInfo::UploadChanges(Completed completed) const {
    const auto ended = [completed](const platform::HttpResult& result) {
        constexpr std::string_view kPrefix = "BarberResultPhotoInfo Upload Changes ";
        // A failure returns before the callback, so completed never receives false.
        if (!result.IsSuccess())
            return LogOutcome(result, kPrefix);
        platform::LogInfo("{}success", kPrefix);
        if (completed)
            completed(true);
    };
    // The record is written inside a lambda, so SendChangeRecord is the one to meet the
    // RecordError that a separator in a value causes.
    SendChangeRecord(
        PHPPaths::setuserdesigninfo, id, [this] { return DesignChangeRecord(*this); }, ended);
}
