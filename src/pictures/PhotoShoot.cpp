/*
 * Runs the display that hides the view while a series is shot. A series goes through Begin, Watch,
 * a Pose and a Snap for a side, Develop and End; these calls mostly set states and alphas, and
 * OnLateFrame animates from them. The window follows the world frame as long as one is set.
 */
#include "pictures/PhotoShoot.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr float kFlashSeconds = 0.22f, kVeilSeconds = 0.25f;
/// Four flashes follow each other closely, so they are kept soft.
constexpr float kFlashAlpha = 0.6f;
/// A new thumbnail lands from this much larger.
constexpr float kLandingGrowth = 0.28f, kLandingSeconds = 0.3f;

void Fade(Image& image, float seconds) {
    // The time given is for a fade from 1 to 0. Setting the alpha is enough to start a fade, since
    // the next call enables the image again.
    image.color.a = Clamp01(image.color.a - Time::Delta() / seconds);
    image.SetEnabled(image.color.a > 0);
}

} // namespace

void PhotoShoot::Begin(Kind kind) {
    studio->SetActive(true);
    caption->text = captions.at(kind);
    strip->SetActive(kind != Kind::Selfie);
    for (const auto& [side, slot] : slots)
        slot.thumbnail->SetEnabled(false);
    Pose(std::nullopt);
    frame.reset();
    print->sprite = {};
    // Still without a picture, the print covers the window until Watch opens it.
    print->SetEnabled(true);
    flash->color.a = 0;
    veil->color.a = 1;
}

void PhotoShoot::Watch(const Rect& worldFrame) {
    frame = worldFrame;
    print->SetEnabled(false);
}

void PhotoShoot::Pose(std::optional<SideType> side) {
    for (const auto& [slotSide, slot] : slots)
        slot.mark->SetActive(slotSide == side);
}

void PhotoShoot::Snap(SideType side, const TexturePtr& picture) {
    Slot& slot = slots.at(side);
    slot.thumbnail->sprite = picture;
    slot.thumbnail->SetEnabled(true);
    slot.filledAt = Time::Now();
    // Begin empties the print, so the first picture of a series stays on it.
    if (!print->sprite)
        print->sprite = picture;
    flash->color.a = kFlashAlpha;
}

void PhotoShoot::Develop() {
    caption->text = developingCaption;
    Pose(std::nullopt);
    frame.reset();
    print->SetEnabled(true);
}

void PhotoShoot::End() {
    studio->SetActive(false);
    veil->color.a = 1;
}

void PhotoShoot::OnLateFrame() {
    // Comes before the studio check because End hides the studio and leaves the veil to fade.
    Fade(*veil, kVeilSeconds);
    if (!studio->IsActive())
        return;
    // The flash starts at 0.6, so the time is stretched to 0.22 / 0.6 = 0.37 seconds for a full
    // fade, and it is gone after 0.22.
    Fade(*flash, kFlashSeconds / kFlashAlpha);
    if (frame)
        FollowFrame(*frame);
    for (const auto& [side, slot] : slots) {
        // Runs from 1 to 0 after the snap and is squared for a soft landing: after 0.15 seconds it
        // is 0.5, and the scale is 1 + 0.28 * 0.25 = 1.07.
        const float left = 1 - Clamp01(static_cast<float>(Time::Now() - slot.filledAt) / kLandingSeconds);
        slot.thumbnail->GetTransform().localScale = Vec3(1 + kLandingGrowth * left * left);
    }
}

void PhotoShoot::FollowFrame(const Rect& worldFrame) {
    // Converted through the main camera every frame, so the window keeps to the same piece of
    // world when a recipe moves that camera.
    const LayoutRect& parent = window->Owner().Parent()->GetRect();
    const auto toLocal = [&](Vec2 world) {
        return ScreenToLocalPoint(parent, white::pages->Camera->WorldToScreenPoint({world, 0}));
    };
    const Rect local = Rect::Between(toLocal(worldFrame.Min()), toLocal(worldFrame.Max()));
    window->SetSize(local.Size());
    window->SetLocalPosition({local.Center(), 0});
}
