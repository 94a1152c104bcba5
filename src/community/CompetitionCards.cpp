/*
 * Recycles design cards and tidies their layout. GetNext takes the card at the front of `pool` and
 * creates one only when the pool is empty. Returning a card removes it from the page lists, clears
 * it, queues it again and hides it. Deleting a design marks and uploads its record before its card
 * goes back the same way.
 */
#include "community/Competition.h"

#include "accounts/BarberResultPhotoInfo.h"
#include "community/DesignItem.h"
#include "community/DesignPage.h"
#include "engine/ui/Layout.h"
#include "foundation/WaitForSecondsLibrary.h"

#include <algorithm>

using namespace engine;
using HLV::WaitForSecondsLibrary;

namespace {

constexpr int kRebuildRounds = 3;
constexpr float kPauseBeforeRebuild = 0.01f;
constexpr float kPauseAfterRebuild = 0.2f;

} // namespace

void Competition::AddNewDesignItemToQueue() {
    SceneObject& object = Instantiate(DesignItemTemplate, DesignItemsHolder, [this](SceneObject& card) {
        card.name += "-" + std::to_string(totalDesignItemsCreated++);
        card.SetActive(false);
    });
    pool.push_back(object.Get<DesignItem>());
    allItems.push_back(pool.back());
}

DesignItem& Competition::GetNext() {
    if (pool.empty())
        AddNewDesignItemToQueue();
    DesignItem& card = *pool.front();
    pool.pop_front();
    card.Owner().MoveToLastSibling();
    card.ResetInfo();
    return card;
}

void Competition::ReturnToPool(CompetitionPageType pageType) {
    // The list is emptied before the loop because ReturnToPoolSingle erases from these same lists,
    // which would invalidate an iteration over the original.
    for (const auto& card : std::exchange(DesignItemsOnPage[pageType], {}))
        ReturnToPoolSingle(*card);
}

void Competition::ReturnToPoolSingle(DesignItem& designItem) {
    const auto isThisCard = [&](const Handle<DesignItem>& card) { return card.Get() == &designItem; };
    for (auto& [pageType, cards] : DesignItemsOnPage)
        std::erase_if(cards, isThisCard);
    designItem.ResetInfo();
    // A card queued twice would later be handed out for two designs at once, so a repeated return
    // adds nothing.
    if (std::ranges::none_of(pool, isThisCard))
        pool.push_back(designItem);
    designItem.Owner().SetActive(false);
}

void Competition::DeleteDesign(DesignItem& designItem) {
    if (!designItem.source || !designItem.source->canMakeChanges)
        return;
    designItem.source->deleted = true;
    designItem.source->UploadChanges({});
    ReturnToPoolSingle(designItem);
    // An expired card goes as it appears, and there may be no other to end the wait.
    if (DesignItemsOnPage[CurrentType].empty())
        Loading->SetActive(false);
}

Routine Competition::Rebuild(Handle<DesignItem> item) {
    // Three rounds of 0.01 s and 0.2 s take about 0.63 s. In each, the card's own layouts are
    // rebuilt before the active pages that contain them.
    for (int round = 0; round < kRebuildRounds; ++round) {
        co_await WaitForSecondsLibrary::GetWaitForSeconds(kPauseBeforeRebuild);
        RebuildLayout(item->layoutRect->Owner());
        RebuildLayout(item->TopAndMiddleLayoutRect->Owner());
        for (const auto& page : DesignPages) {
            if (page->Owner().IsActive())
                RebuildLayout(page->layoutRect->Owner());
        }
        co_await WaitForSecondsLibrary::GetWaitForSeconds(kPauseAfterRebuild);
    }
}
