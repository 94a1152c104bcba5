#include "shell/GameController.h"

#include "engine/assets/Assets.h"
#include "shell/Screens.h"
#include "shell/pages.h"

using namespace engine;

void GameController::GoTo(ScreenType screenType) {
    OnScreenTypeChanged(*this, screenType);
    if (screenType == ScreenType::MainMenu)
        FreeHaircutMemory();
    white::pages->Screens->GoTo(screenType);
}

void GameController::FreeHaircutMemory() {
    for (const TexturePtr& texture : make1by1) {
        if (texture) {
            texture->Reinitialize(1, 1);
            texture->Apply();
        }
    }
    Assets::ReleaseUnused();
}
