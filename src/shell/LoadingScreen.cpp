/*
 * Loads the main scene in the background while a timed bar fills, then lets the scene take over.
 */
#include "shell/LoadingScreen.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

using namespace engine;

void LoadingScreen::OnStart() {
    Show(0);
    StartRoutine(startLoad());
}

Routine LoadingScreen::startLoad() {
    co_await NextFrame{};
    loadingOperation = Scenes::LoadAsync(kMainScene);
    // Keeps a scene that loads early from cutting the bar short; OnFrame lifts this.
    loadingOperation->allowActivation = false;
    isLoading = true;
}

void LoadingScreen::OnFrame() {
    if (!isLoading)
        return;
    elapsedTime += Time::Delta();
    Show(Clamp01(elapsedTime / loadTime));
    if (elapsedTime >= loadTime)
        loadingOperation->allowActivation = true;
}

void LoadingScreen::Show(float progress) {
    loadingBar->anchorMax.x = progress;
    // By default the alpha goes from 0.75 to 0.55, so it is 0.65 halfway.
    DarkBG->color.a = startAlpha + progress * (endAlpha - startAlpha);
}

void LoadingScreen::OnClick() {
    if (PopUp)
        PopUp->SetActive(false);
    StartRoutine(startLoad());
}
