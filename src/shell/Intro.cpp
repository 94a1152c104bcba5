/*
 * Plays the intro as a small state machine driven by the frame clock. A finished stage raises
 * newStage, and the next frame does the entry work of the stage that follows.
 */
#include "shell/Intro.h"

#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "shell/Music.h"
#include "shell/pages.h"

using namespace engine;

namespace {

void SetActive(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        object->SetActive(active);
}

} // namespace

void Intro::OnStart() {
    black->color = Color::Black();
}

void Intro::OnFrame() {
    if (!inIntro)
        return;
    const float t = Clamp01(static_cast<float>(Time::Now() - timeOfLastStage) / stageTimes.at(stage));
    if (stage == stageTimes.size() - 1)
        black->color = Color::Black().WithAlpha(1 - t);
    // Runs before newStage is worked out again, so even a stage that lasts a single frame gets its
    // entry work.
    if (newStage)
        EnterStage();

    newStage = t >= 1;
    if (!newStage)
        return;
    timeOfLastStage = Time::Now();
    // Stops here after the last stage, or the next frame would look up a stage time past the end.
    if (++stage == stageTimes.size()) {
        inIntro = false;
        Owner().SetActive(false);
    }
}

void Intro::EnterStage() {
    if (stage == 0) {
        SetActive(activateStage1, true);
    } else if (stage == 1) {
        SetActive(activateStage1, false);
        SetActive(activateStage2, true);
    } else if (stage == 2) {
        SetActive(activateStage2, false);
        white::pages->Music->canPlayMusic = true;
    }
}
