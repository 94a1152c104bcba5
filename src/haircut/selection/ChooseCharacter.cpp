/*
 * Builds the selection panel when its screen is entered and disposes of it on leaving, either from
 * a template directly or through an asynchronous catalogue load. Both ways share `Result` and
 * accept the same state twice in a row.
 */
#include "haircut/selection/ChooseCharacter.h"

#include "foundation/LegacySystemToggleManager.h"
#include "platform/log/Log.h"
#include "shell/GameController.h"

using namespace engine;

namespace {

constexpr float kLegacyPanelSeconds = 10;

} // namespace

void ChooseCharacter::OnCreate() {
    GameController::OnScreenTypeChanged.Subscribe(*this, &ChooseCharacter::ChangeScreen);
}

void ChooseCharacter::ChangeScreen(GameController&, ScreenType screen) {
    toggled(screen == ScreenType::ChooseCharacter);
}

void ChooseCharacter::toggled(bool on) {
    if (Trimvale::LegacySystemToggleManager::IsNotLegacySystem())
        FixedToggle(on);
    else
        LegacyToggle(on);
}

void ChooseCharacter::FixedToggle(bool on) {
    if (on) {
        if (!Result)
            Result = Instantiate(SelectionPanel, PanelParent);
        Result->SetActive(true);
    } else if (Result) {
        // The handle is emptied first, so a second call on the way out finds nothing to destroy.
        std::exchange(Result, nullptr)->Destroy();
        Assets::ReleaseUnused();
    }
}

void ChooseCharacter::LegacyToggle(bool on) {
    // Without this, the second call on the way in would lose the first one's panel for good.
    legacyLoad.Stop();
    // Comes after the stop: a waiting `GoTo` uses the same `loadOp`, and could otherwise release
    // the next panel when its ten seconds end.
    Assets::Release(loadOp);
    const bool hadPanel = std::exchange(Result, nullptr);

    if (on)
        legacyLoad = StartRoutine(GoTo({}));
    else if (hadPanel)
        Assets::ReleaseUnused();
}

Routine ChooseCharacter::GoTo(CompletedLoading completedLoading) {
    loadOp = Assets::InstantiateAsync(CharactersHolderAddress, *PanelParent);
    co_await loadOp;
    Result = loadOp->result;
    // `LegacyToggle` passes an empty function, and calling one would throw.
    if (completedLoading)
        completedLoading();

    platform::LogInfo("Start");
    co_await WaitForSeconds{kLegacyPanelSeconds};
    if (Result)
        Assets::Release(loadOp);
    platform::LogInfo("End");
}
