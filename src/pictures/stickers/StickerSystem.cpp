/*
 * Moves, sizes and turns one placed sticker by touch, and trades it for a coin at the bin. A press
 * inside the collider sets `isTouched`, and each frame then reads the touches: two go to
 * `PinchAndTwist`, a single one to `Follow`. The bin is checked after the movement, so a sticker
 * dragged onto it is binned without waiting for the release. The coin goes through the stored
 * balance, from which the counters are then refreshed.
 */
#include "pictures/stickers/StickerSystem.h"

#include "accounts/StoredKeys.h"
#include "engine/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "haircut/CutHair.h"
#include "pictures/stickers/SelectSticker.h"
#include "platform/settings/StoredSettings.h"
#include "shell/pages.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

/// A finger waits this long before it drags, as it may be the first of a pinch. The mouse need not.
constexpr float kHoldSeconds = 0.15f;
constexpr float kScalePerPixel = 0.01f, kSmallestScale = 0.3f, kLargestScale = 4;

Vec2 ToWorld(Vec2 screenPoint) {
    return white::pages->Camera->ScreenToWorldPoint({screenPoint, 0});
}

float Degrees(Vec2 line) {
    return glm::degrees(std::atan2(line.y, line.x));
}

} // namespace

void StickerSystem::OnPointerDown(const PointerEvent& event) {
    if (!rectCollider)
        return;
    withinColliderBounds = rectCollider->OverlapPoint(ToWorld(event.position));
    // Only ever turns the flag on, so a second finger that lands beside the sticker does not end
    // the hold of the first.
    isTouched |= withinColliderBounds;
}

void StickerSystem::OnFrame() {
    // With the list closed, the hair under a sticker can be cut like any other.
    const bool listShown = SelectSticker::instance->StickerScroll->IsActive();
    Owner().Get<Image>()->takesPointer = listShown;

    const std::span<const Touch> touches = Input::Touches();
    // A pinch that did not start on this sticker is left to others. The return also skips the bin
    // check for this frame.
    if (touches.size() >= 2 && !isTouched)
        return;
    // Restarts unless exactly one finger is down, so the finger that remains after a pinch must
    // wait the full hold time again before it drags.
    TouchTime = touches.size() == 1 ? TouchTime + Time::Delta() : 0;
    if (touches.size() >= 2)
        PinchAndTwist(touches[0], touches[1]);
    else if (isTouched && listShown && !touches.empty() && (touches[0].isMouse || TouchTime >= kHoldSeconds))
        Follow(touches[0].position);

    if (TouchesBin())
        DropInBin();
}

void StickerSystem::PinchAndTwist(const Touch& first, const Touch& second) {
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved)
        return;
    const Vec2 now = second.position - first.position;
    // Taking each finger's movement back out gives the line between them in the previous frame. If
    // they were 150 pixels apart and are now 200, the scale grows by 50 * 0.01 = 0.5, within the
    // limits.
    const Vec2 before = now - (second.delta - first.delta);
    const Vec2 scale =
        Vec2{layoutRect->localScale} + kScalePerPixel * (glm::length(now) - glm::length(before));
    layoutRect->localScale = {glm::clamp(scale, kSmallestScale, kLargestScale), 1};
    // A line that crosses from 179 to -179 degrees gives -358, which ends in the same orientation
    // as a turn of 2.
    layoutRect->Rotate({0, 0, Degrees(now) - Degrees(before)});
}

void StickerSystem::Follow(Vec2 screenPoint) {
    layoutRect->SetPosition({ToWorld(screenPoint), 0});
    // Zero depth in the world need not be zero depth under the parent, so the local depth is
    // flattened as well.
    layoutRect->SetLocalPosition({Vec2{layoutRect->LocalPosition()}, 0});
    if (SceneObject* tutorial = white::pages->CutHair->TattooTutorial)
        tutorial->SetActive(false);
}

bool StickerSystem::TouchesBin() const {
    return ColliderForBin && BinCollider &&
           BoxCollider2D::OverlapBox(ColliderForBin->Bounds(), binLayers) == BinCollider.Get();
}

void StickerSystem::DropInBin() {
    auto& settings = platform::Get<platform::StoredSettings>();
    // At the largest int the balance stays as it is, since adding one would overflow.
    if (const int coins = settings.GetInt(accounts::key::kCoin); coins < std::numeric_limits<int>::max())
        settings.SetInt(accounts::key::kCoin, coins + 1);
    // Has to follow the write above, because `ShowCoins` reads the balance back from the settings.
    SelectSticker::instance->ShowCoins();
    white::pages->CutHair->UpdateCoins();
    Owner().Destroy();
}
