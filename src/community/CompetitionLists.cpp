/*
 * Fills the browser's pages from the backend's lists. LoadDesigns chooses a request by page type,
 * ShowDesigns parses the answer, and AddCard pairs each record with a pooled card and starts its
 * two picture downloads. The cards stay hidden until a picture is ready. The top users go another
 * way: LoadTopUsers fills a fixed set of rows, and skips the request while any of them is already
 * switched on.
 */
#include "community/Competition.h"

#include "accounts/AccountManager.h"
#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/PHPPaths.h"
#include "accounts/protocol/Requests.h"
#include "community/DesignItem.h"
#include "community/DesignPage.h"
#include "community/TopUserItem.h"
#include "platform/log/Log.h"
#include "shell/pages.h"

#include <algorithm>

using accounts::ScriptPost;
using platform::HttpField;
using platform::HttpRequest;
using platform::HttpResult;

namespace {

/// Between the downloads of one card and the next, so that a page fills from the top.
constexpr float kDownloadStagger = 0.8f;

/// Nothing for a page that has no list, or that needs an account record while none is held.
std::optional<HttpRequest> ListRequest(CompetitionPageType type, const std::string& chosenPlayer) {
    const AccountManager& manager = *white::pages->AccountManager;
    const HttpField id{"id", std::to_string(manager.UserID)}, username{"username", manager.username};
    switch (type) {
    case CompetitionPageType::MyLibrary:
        return ScriptPost(PHPPaths::getallmydesigns, {id, username});
    case CompetitionPageType::SharedDesigns:
        return ScriptPost(PHPPaths::getalluserdesigns, {id, username});
    case CompetitionPageType::TopDesigns:
        return ScriptPost(PHPPaths::getalltopdesigns, {id, username});
    case CompetitionPageType::SelfieDesigns:
        return ScriptPost(PHPPaths::getallselfiedesigns, {id, username});
    case CompetitionPageType::MyLikedDesigns:
        // The liked ids are sent with the request, so without an account record there is nothing
        // to ask for and LoadDesigns ends the wait instead.
        if (!manager.AccountInfo)
            return std::nullopt;
        return ScriptPost(
            PHPPaths::getallsearchedmylikeddesigns,
            {id, username, {"likedUserDesignIds", manager.AccountInfo->likedToCommaSeparatedString()}});
    case CompetitionPageType::DesignsByPlayer:
        platform::LogInfo("type was DesignsByPlayer-{}", chosenPlayer);
        return ScriptPost(PHPPaths::getallsearcheduserdesigns, {{"username", chosenPlayer}});
    default:
        return std::nullopt;
    }
}

// Members are initialised in the order written, so `source` must stay last: it moves `record` away
// after the other fields have been copied out of it.
DesignItemInfo ViewOf(BarberResultPhotoInfo record) {
    return {.profileName = record.ownerName,
            .location = record.location,
            .TimeTakenText = record.completionTimeString,
            .totalLikes = record.likeCount,
            .id = record.id,
            .ExpiryTime = record.ExpiryTime,
            .Islocked = record.IsLock,
            .CurrentServerTime = record.ServerCurentTime,
            .source = std::make_shared<BarberResultPhotoInfo>(std::move(record))};
}

} // namespace

void Competition::LoadDesigns() {
    if (std::optional<HttpRequest> request = ListRequest(type, ShowUsersDesignsUsername))
        Send(std::move(*request), hTTPRequests, std::bind_front(&Competition::ShowDesigns, this));
    else
        Loading->SetActive(false);
}

void Competition::ShowDesigns(const HttpResult& result) {
    // A failed answer returns before the old records are removed, so they stay in place.
    if (!result.IsSuccess())
        return;
    RemoveAllFromList(DesignsOnPage[type]);
    std::vector<BarberResultPhotoInfo> records = BarberResultPhotoInfo::Make(
        result.response->body, accounts::kDesignFieldSeparator, accounts::kDesignRowSeparator, type);
    // The indicator is otherwise hidden when a picture appears on a visible card, and an empty
    // list starts no downloads that could lead to that.
    if (records.empty())
        Loading->SetActive(false);
    // The delay grows with the position: the first card starts at 0 s, the second at 0.8 s and the
    // fourth at 2.4 s. Records beyond `kMostCards` get no card.
    for (std::size_t i = 0; i < std::min(records.size(), kMostCards); ++i)
        AddCard(std::move(records[i]), static_cast<float>(i) * kDownloadStagger);
}

void Competition::AddCard(BarberResultPhotoInfo record, float downloadDelay) {
    DesignItem& card = GetNext();
    card.Owner().SetParent(&TypeToPage.at(type)->Owner());
    DesignItemsOnPage[type].push_back(card);

    // One info object is shared by the page's list and both downloads, so the picture that arrives
    // second is shown together with the first.
    const auto info = std::make_shared<DesignItemInfo>(ViewOf(std::move(record)));
    DesignsOnPage[type].push_back(info);
    // This sets the card's `source`, which has to happen before the fetches: ShowCachedPicture
    // refuses a card whose source differs from the info's.
    card.SetInfo(*info);
    FetchPicture(card, info, &DesignItemInfo::ProfilePicture, info->source->ownerProfileImageURL,
                 downloadDelay);
    FetchPicture(card, info, &DesignItemInfo::HairDesign, info->source->imageURL, downloadDelay);
}

void Competition::LoadTopUsers() {
    const std::optional<AccountInfo>& account = white::pages->AccountManager->AccountInfo;
    if (!account || GetTotalTopUserItemsEnabled() > 0)
        return Loading->SetActive(false);
    const HttpRequest request{
        .url = fmt::format("{}{}?id={}", PHPPaths::basePath(), PHPPaths::gettopusersstat, account->id)};
    Send(request, visitRequests, std::bind_front(&Competition::ShowTopUsers, this));
}

void Competition::ShowTopUsers(const HttpResult& result) {
    // The rows are kept for the whole visit, but by now the indicator may be another tab's.
    if (CurrentType == CompetitionPageType::TopUsers)
        Loading->SetActive(false);
    if (!result.IsSuccess())
        return;
    int position = 0;
    // The number of rows is passed along because the index below is not checked: a longer list
    // would run past the end of `TopUserItems`.
    for (const TopUser& user : TopUser::ParseList(result.response->body, TopUserItems.size())) {
        TopUserItem& row = *TopUserItems[static_cast<std::size_t>(position++)];
        // Only the TopUser part of the row is overwritten; its component part stays as it is.
        static_cast<TopUser&>(row) = user;
        // `position` was already raised when the row was picked, so the user in row 0 is shown
        // with rank 1.
        row.SetInfo(user.username, user.location, user.totalLikeCount, position);
        row.Owner().SetActive(true);
    }
}

int Competition::GetTotalTopUserItemsEnabled() const {
    // The row's own switch is counted, not its visibility, so filled rows still count while their
    // page is hidden.
    return static_cast<int>(
        std::ranges::count_if(TopUserItems, [](const auto& row) { return row->Owner().IsActiveSelf(); }));
}
