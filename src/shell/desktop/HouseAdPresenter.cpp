/*
 * Mirrors the current house ad on a card each frame and passes clicks and closing back to it. The
 * countdown advances from here, so it runs only while this component gets frames.
 */
#include "shell/desktop/HouseAdPresenter.h"

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/advertising/HouseAds.h"

#include <cmath>

using platform::HouseAds;

namespace {

HouseAds* House() {
    // Null when there is no advertising or it is of another kind; each caller checks for that.
    return dynamic_cast<HouseAds*>(platform::Find<platform::Advertising>());
}

std::string StatusOf(const HouseAds::Showing& ad) {
    if (ad.secondsLeft <= 0)
        return ad.rewardEarned ? "Your reward is ready" : "Thanks for watching";
    // Rounded up, so 2.3 seconds read as 3 and the count never shows 0.
    return fmt::format("{} in {}", ad.rewardEarned ? "Reward" : "Ends", std::ceil(ad.secondsLeft));
}

} // namespace

void HouseAdPresenter::OnFrame() {
    HouseAds* house = House();
    card->SetActive(house && house->Current());
    // An active card implies that both `house` and its current ad exist, which the lines below
    // depend on.
    if (!card->IsActiveSelf())
        return;
    house->CountDown(engine::Time::Delta());
    const HouseAds::Showing& ad = *house->Current();
    status->text = StatusOf(ad);
    // The share of the time still left, from 1 down to 0.
    dial->fillAmount = ad.secondsLeft / HouseAds::kSeconds;
    doneButton->SetActive(ad.secondsLeft <= 0);
}

void HouseAdPresenter::Click() {
    if (HouseAds* house = House())
        house->Click();
}

void HouseAdPresenter::Close() {
    if (HouseAds* house = House())
        house->Close();
}
