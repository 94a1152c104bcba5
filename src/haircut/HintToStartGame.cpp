/*
 * Makes the hint pulse by moving its alpha along a cosine of the time since flashing began.
 */
#include "haircut/HintToStartGame.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"

#include <cmath>

using engine::Time;

namespace {

constexpr float kFlashDegreesPerSecond = 360;
constexpr float kFaintest = 0.35f;

} // namespace

void HintToStartGame::startFlashing() {
    flashing = true;
    timeOfStartFlashing = Time::Now();
}

void HintToStartGame::stopFlashing() {
    flashing = false;
    // `OnFrame` no longer touches the alpha after this, so a hint stopped halfway would stay
    // faint.
    Animator->alpha = 1;
}

void HintToStartGame::OnFrame() {
    if (!flashing)
        return;
    const auto elapsed = static_cast<float>(Time::Now() - timeOfStartFlashing);
    // Starts at 1, reaches 0 after half a second and is back at 1 after a full one, so the alpha
    // runs from 1 to 0.35 and back.
    const float wave = (1 + std::cos(glm::radians(elapsed * kFlashDegreesPerSecond))) / 2;
    Animator->alpha = std::lerp(kFaintest, 1.f, wave);
}
