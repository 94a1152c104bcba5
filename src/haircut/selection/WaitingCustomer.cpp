#include "haircut/selection/WaitingCustomer.h"

#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "haircut/CutHair.h"
#include "shell/pages.h"

#include <cmath>

using namespace engine;

namespace {

/// How quickly the ring closes in on the progress, per second.
constexpr float kRingRate = 3.5f;

/// The page may stay up for a moment after the load, while the next backdrop comes.
float Progress() {
    const CutHair& haircut = *white::pages->CutHair;
    return haircut.IsLoading() ? haircut.LoadProgress() : 1;
}

} // namespace

std::string ThumbnailAddress(CharacterType type) {
    return "characters/" + std::string{ToString(type)} + "/thumbnail.png";
}

// Not on being enabled: the page can come up before the controller has been told who to load.
void WaitingCustomer::OnLateFrame() {
    if (!portrait->sprite) {
        portrait->sprite = Assets::GetTexture(ThumbnailAddress(white::pages->CutHair->EditorCharacter));
        tip->text = tips.at(nextTip++ % tips.size());
    }
    const auto stage = static_cast<std::size_t>(Progress() * captions.size());
    caption->text = captions.at(std::min(stage, captions.size() - 1));
}

void WaitingCustomer::OnDisable() {
    if (portrait)
        portrait->sprite = {};
}

void LoadProgressRing::OnEnable() {
    ring->fillAmount = 0;
}

void LoadProgressRing::OnLateFrame() {
    ring->fillAmount = std::lerp(Progress(), ring->fillAmount, std::exp(-kRingRate * Time::Delta()));
}
