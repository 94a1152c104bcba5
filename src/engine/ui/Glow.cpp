/*
 * Sizes and centres a soft shape on its target in every frame, with a cosine of the elapsed time
 * setting how far it reaches.
 */
#include "engine/ui/Glow.h"

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRect.h"

#include <numbers>

namespace engine {

void Glow::RefreshMask() {
    startTime = Time::Now();
    if (!target)
        return;
    if (const auto* outline = target->Owner().GetInChildren<ProceduralImage>())
        cornerRadius = outline->cornerRadius + spread;
    OnFrame();
}

void Glow::OnFrame() {
    if (!target)
        return;
    const auto phase = static_cast<float>(std::fmod(Time::Now() - startTime, period)) / period;
    // The factor runs from 0.3 at phase 0 to 1 at phase 0.5, so a spread of 10 reaches 3 to 10
    // units.
    const float reach = spread * (0.65f - 0.35f * std::cos(2 * std::numbers::pi_v<float> * phase));
    softness = 3 * reach;
    LayoutRect& rect = GetRect();
    rect.Place(anchor::kCenter, {}, target->Size() + 2 * reach);
    rect.SetPosition(target->TransformPoint({target->LocalRect().Center(), 0}));
}

} // namespace engine
