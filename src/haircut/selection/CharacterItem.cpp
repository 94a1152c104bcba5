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
    white::pages->CutHair->SelfieChoseHair(CharacterType);
}

void SelfieHairOption::OnLateFrame() {
    chosenMark->SetActive(white::pages->CutHair->selfieHairType == CharacterType);
}
