/*
 * Runs a visit to the community browser from opening to leaving. Opening shows the first tab, asks
 * for the account record, and loads the current tab when `GetAccountInfo` reports back. Requests
 * go through `Send` into one of two lists: one is aborted at each change of tab, the other lasts
 * for the visit, so the account request outlives a switch. Cards, cached pictures and wanted
 * addresses of the old tab are dropped before the next one loads.
 */
#include "community/Competition.h"

#include "accounts/AccountManager.h"
#include "accounts/PHPPaths.h"
#include "accounts/protocol/Requests.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "community/CompetitionNavItem.h"
#include "community/DesignItem.h"
#include "community/DesignPage.h"
#include "community/TopUserItem.h"
#include "engine/assets/Assets.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/WaitForSecondsLibrary.h"
#include "shell/pages.h"

using namespace engine;
using platform::Http;
using platform::HttpResult;

namespace {

constexpr int kAccountTries = 5;
constexpr float kAccountRetryDelay = 0.5f;
constexpr std::size_t kRequestCapacity = 128;

void AbortAll(std::vector<platform::HttpRequestId>& requests) {
    for (const platform::HttpRequestId request : requests)
        platform::Get<Http>().Abort(request);
    requests.clear();
}

} // namespace

void Competition::OnStart() {
    if (testing)
        return;
    // Only spares early reallocations; the list can grow beyond this.
    hTTPRequests.reserve(kRequestCapacity);
    for (const auto& item : CompetitionNavItems)
        item->Highlight(item->CompetitionPageType == CompetitionPageType::MyLibrary);
    for (const auto& page : DesignPages) {
        TypeToPage[page->CompetitionPageType] = page;
        page->Owner().SetActive(page == DesignPages.front());
    }
    // The rows are made once and start hidden, so later visits can reuse them.
    for (std::size_t i = 0; i < kTopUserRows; ++i) {
        SceneObject& row = Instantiate(TopUserItemTemplate, TopUserItemsHolder);
        row.SetActive(false);
        TopUserItems.push_back(row.Get<TopUserItem>());
    }
}

void Competition::OnLateFrame() {
    // The map is filled in `OnStart`, and stays empty when `testing` skips the set-up.
    const auto page = TypeToPage.find(CurrentType);
    if (page == TypeToPage.end())
        return;
    const bool empty = CurrentType == CompetitionPageType::TopUsers ? GetTotalTopUserItemsEnabled() == 0
                                                                    : DesignItemsOnPage[CurrentType].empty();
    // The note waits until loading has ended, so that a page still being fetched is not called
    // empty.
    page->second->emptyNote->SetActive(empty && !Loading->IsActiveSelf());
}

void Competition::toggled(bool on) {
    // Runs before a visit as well as after one, so each visit starts without requests, cards or
    // pictures from the last.
    EndVisit();
    if (on)
        BeginVisit();
}

void Competition::BeginVisit() {
    ShowPageOf(*CompetitionNavItems.front());
    for (const auto& row : TopUserItems)
        row->Owner().SetActive(false);
    // The tab is looked up when the reply comes, not when the request is sent, so a player who has
    // switched tabs meanwhile stays on their choice.
    StartRoutine(GetAccountInfo([this](bool) { ChoseNavItem(*currentNavItem); }, 0, kAccountTries));
}

void Competition::EndVisit() {
    // Routines and requests are stopped before the cards go back, so that a late reply does not
    // fill a card already in the pool.
    ClearHttpRequests();
    AbortAll(visitRequests);
    // The member is emptied before the loop starts, which walks over the list that was taken out
    // of it.
    for (const auto& card : std::exchange(allItems, {}))
        ReturnToPoolSingle(*card);
    for (const auto& [pageType, cards] : DesignItemsOnPage)
        ReturnToPool(pageType);
    RemoveAllFromDictionary(DesignsOnPage);
    RemoveAllFromDictionary(urlToTex);
    currentBlankTex = 0;
}

void Competition::ChoseNavItem(CompetitionNavItem& competitionNavItem) {
    // Comes first, so that nothing asked for by the old tab arrives on the new one.
    ClearHttpRequests();
    ShowPageOf(competitionNavItem);
    // The cache and the index are reset together: cached pictures live in `BlankTexs`, and
    // starting again at 0 will overwrite textures that old entries still point to.
    RemoveAllFromDictionary(urlToTex);
    currentBlankTex = 0;
    RemoveAllFromHashset(neededImages);
    if (type == CompetitionPageType::TopUsers)
        LoadTopUsers();
    else
        LoadDesigns();
}

void Competition::ShowPageOf(CompetitionNavItem& item) {
    type = item.CompetitionPageType;
    for (const auto& tab : CompetitionNavItems)
        tab->Highlight(tab == &item);
    Loading->SetActive(true);

    // Hiding comes before showing, so choosing the tab that is already open leaves its page
    // visible.
    TypeToPage.at(CurrentType)->Owner().SetActive(false);
    const DesignPage& page = *TypeToPage.at(type);
    page.Owner().SetActive(true);
    DesignsScrollView->content = page.layoutRect;
    DesignsScrollView->ScrollTo(0);

    // Must run while `CurrentType` still names the page being left, since that is the page whose
    // cards are returned.
    ReturnToPool(CurrentType);
    currentNavItem = item;
    CurrentType = type;
}

void Competition::ShowUsersDesigns(std::string username, std::string /*nickname*/) {
    // The heading is built before the name is moved away, and the name is stored before the tab
    // starts to load. `at` throws if there are fewer than seven tabs.
    playerHeading->text = "Designs by " + username;
    ShowUsersDesignsUsername = std::move(username);
    ChoseNavItem(*CompetitionNavItems.at(kPlayerTab));
}

void Competition::Send(platform::HttpRequest request, RequestList& requests, Http::Completion onReply) {
    // Only an abort is swallowed. Timeouts and other failures still reach `onReply`, which has to
    // test the result itself. Nothing is taken off `requests` when a reply arrives, so the ids of
    // finished requests stay there until the list is aborted.
    const auto unlessAborted = [onReply = std::move(onReply)](const HttpResult& result) {
        if (result.outcome != platform::HttpOutcome::Aborted)
            onReply(result);
    };
    requests.push_back(platform::Get<Http>().Send(std::move(request), Guard(unlessAborted)));
}

void Competition::ClearHttpRequests() {
    // Routines stop first, so that none can add a request to the list while it is being aborted.
    // `visitRequests` is left alone.
    StopAllRoutines();
    AbortAll(hTTPRequests);
    Assets::ReleaseUnused();
}

// A count of 0 ends the routine after its wait without sending. Started with 5, unreadable replies
// count down through 4, 3, 2 and 1, so at most five of them are received in a row.
Routine Competition::GetAccountInfo(GotAccount gotAccount, float waitForSeconds, int triesRemaining) {
    co_await HLV::WaitForSecondsLibrary::GetWaitForSeconds(waitForSeconds);
    if (triesRemaining == 0)
        co_return;
    // Read after the wait, so a retry asks for whoever is the player by then.
    const std::string id = std::to_string(white::pages->AccountManager->UserID);
    Send(accounts::ScriptPost(PHPPaths::getAccountInfo, {{"id", id}}), visitRequests,
         [this, gotAccount, triesRemaining](const HttpResult& result) {
             AccountArrived(result, gotAccount, triesRemaining);
         });
}

void Competition::AccountArrived(const HttpResult& result, const GotAccount& gotAccount, int triesRemaining) {
    if (!result.IsSuccess()) {
        // The count starts again at its full value, so failed replies do not use it up.
        // `gotAccount` is not called for them.
        StartRoutine(GetAccountInfo(gotAccount, kAccountRetryDelay, kAccountTries));
        return;
    }
    std::optional<AccountInfo>& account = white::pages->AccountManager->AccountInfo;
    // A change of player drops the held record, so that nothing of one player reaches the next; for the
    // count, a record that was held earlier in this run was held all the same.
    const bool heldBefore = account.has_value() || anAccountWasHeld;
    try {
        account = AccountInfo::Make(result.response->body);
    } catch (const accounts::RecordError&) {
        StartRoutine(GetAccountInfo(gotAccount, kAccountRetryDelay, triesRemaining - 1));
    }
    anAccountWasHeld = anAccountWasHeld || account.has_value();
    if (heldBefore && account) {
        // Adds 1, or 0 when the count is already at the largest `int`, so it cannot overflow. The
        // first record held in a run is not counted here, because `heldBefore` was taken before
        // the assignment.
        account->loginCount += account->loginCount < std::numeric_limits<int>::max();
        account->UploadChanges({});
    }
    gotAccount(true);
}
