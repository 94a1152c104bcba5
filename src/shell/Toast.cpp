/*
 * Shows a message and fades it by the time since `ShowToast`, which restarts the clock on each
 * call; `OnFrame` works only while `showingToast` is set.
 */
#include "shell/Toast.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
constexpr double kFullyVisibleSeconds = 3;
}

void Toast::ShowToast(std::string title, std::string text) {
    Title->text = std::move(title);
    Text->text = std::move(text);
    ToastGroup->alpha = 1;
    ToastHolder->SetActive(true);
    showingToast = true;
    timeOfShowToast = Time::Now();
}

void Toast::OnStart() {
    // Keeps a toast that was requested before the start.
    ToastHolder->SetActive(showingToast);
}

void Toast::OnFrame() {
    if (!showingToast)
        return;
    // Negative, and so clamped to 0, for the first three seconds; at 3.25 seconds it is 0.25 and
    // the alpha 0.75.
    const float faded = Clamp01(static_cast<float>(Time::Now() - kFullyVisibleSeconds - timeOfShowToast));
    ToastGroup->alpha = 1 - faded;
    if (faded >= 1) {
        showingToast = false;
        ToastHolder->SetActive(false);
    }
}
