/*
 * Carries out changes of screen and the work that goes with them. A haircut is entered directly
 * for a selfie, or else through the loading screen, whose callback enters it once the character is
 * ready. Going to the main menu first gives back the memory that a haircut holds.
 */
#include "shell/GameController.h"

#include "engine/assets/Assets.h"
#include "haircut/CutHair.h"
#include "haircut/falling/HairParticleSystem.h"
#include "platform/log/Log.h"
#include "shell/MenuScreens.h"
#include "shell/Screens.h"
#include "shell/pages.h"

using namespace engine;

void GameController::GoTo(ScreenType screenType) {
    OnScreenTypeChanged(*this, screenType);
    if (screenType == ScreenType::MainMenu)
        FreeHaircutMemory();
    white::pages->Screens->GoTo(screenType);
}

Routine GameController::ChoseCharacter(CharacterType characterType, bool resetSide) {
    CutHair& haircut = *white::pages->CutHair;
    // Both sides are reset together, so the editor and the view agree on the front.
    if (resetSide)
        haircut.EditorSide = haircut.CurrentSide = SideType::Front;
    if (haircut.SelfieMode)
        EnterHaircut();
    else
        LoadCharacter(characterType);
    co_await NextFrame{};
}

void GameController::LoadCharacter(CharacterType characterType) {
    GoTo(ScreenType::LoadingCharacterForCut);
    const auto finished = [this] {
        platform::LogWarning("Going to cut hair");
        EnterHaircut();
    };
    const auto progress = [](float share) { white::pages->LoadingCharacterForCut->SetProg(share); };
    // Set before ChooseCharacter, which may already need it.
    white::pages->CutHair->initialCache = true;
    white::pages->CutHair->ChooseCharacter(characterType, Guard(finished), true, progress);
}

void GameController::EnterHaircut() {
    GoTo(ScreenType::CutHair);
    // Comes after GoTo, so listeners to the screen change have run by now.
    white::pages->CutHair->ToggledOnFromMainMenu();
}

void GameController::FreeHaircutMemory() {
    white::pages->HairParticleSystem->HideAll();
    CutHair& haircut = *white::pages->CutHair;
    haircut.DeleteCharacterSkinCache();
    haircut.DeleteCharacterWhiskersCache();
    haircut.DeleteCharacterHairCache();
    haircut.DeleteHiResFaceCache();
    haircut.SetDefaultScreenShotBG();
    haircut.EditorSide = SideType::Front;
    for (const TexturePtr& texture : make1by1) {
        if (texture) {
            texture->Reinitialize(1, 1);
            texture->Apply();
        }
    }
    // Last, so that whatever the steps above let go of already counts as unused.
    Assets::ReleaseUnused();
}
