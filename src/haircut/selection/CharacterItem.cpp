#include "haircut/selection/CharacterItem.h"

#include "haircut/CutHair.h"
#include "platform/permissions/Permissions.h"
#include "platform/settings/StoredSettings.h"
#include "shell/GameController.h"
#include "shell/Toast.h"
#include "shell/pages.h"

namespace {

void AskUnlessGranted(std::string_view permission, const std::string& explanation) {
    auto& permissions = platform::Get<platform::Permissions>();
    if (permissions.Has(permission))
        return;
    permissions.Request(permission);
    white::pages->Toast->ShowToast("No Camera", explanation);
}

} // namespace

void CharacterItem::OnClick() {
    const bool selfie = CharacterType == ::CharacterType::Selfie;
    if (selfie) {
        AskUnlessGranted(platform::kCameraPermission,
                         "No camera detected. Please grant the camera permission.");
        AskUnlessGranted(platform::kWriteStoragePermission, "No camera detected. Please grant permissions.");
    }
    white::pages->CutHair->SelfieMode = selfie;
    platform::Get<platform::StoredSettings>().SetInt("CreateOneDesign", 1);
    StartRoutine(white::pages->GameController->ChoseCharacter(CharacterType, true));
}

void SelfieHairOption::OnClick() {
    CutHair& haircut = *white::pages->CutHair;
    if (CharacterType == ::CharacterType::Selfie)
        haircut.SelfieWearOwnHair();
    else
        haircut.SelfieChoseHair(CharacterType);
}

// By what is worn rather than by the last choice: the first style is the selfie's own, and a later selfie
// starts in the style that the last one chose.
void SelfieHairOption::OnLateFrame() {
    chosenMark->SetActive(white::pages->CutHair->SelfieWearsHairOf(CharacterType));
}
