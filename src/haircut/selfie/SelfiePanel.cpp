/*
 * Derives the visibility of the selfie panels afresh in each late frame from the controller and
 * the camera, so no state is kept here that could go stale.
 */
#include "haircut/selfie/SelfiePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "haircut/CutHair.h"
#include "haircut/selfie/SelfieCamera.h"
#include "shell/pages.h"

namespace {

void Show(const SelfiePanel::Objects& objects, bool shown) {
    for (const auto& object : objects)
        object->SetActive(shown);
}

} // namespace

void SelfiePanel::OnLateFrame() {
    const CutHair& haircut = *white::pages->CutHair;
    const bool takingPhoto = haircut.CutHairMode == CutHairMode::TakeSelfie;
    // The controller's own continue button serves as the sign that a photo has arrived.
    const bool hasPhoto = haircut.SelfieContinueButton->interactable;
    const bool styling = !takingPhoto && haircut.IsLoading();

    Show(whileTakingPhoto, takingPhoto);
    // Hidden during a read too, when whileReading takes its place.
    Show(withoutPhoto, takingPhoto && !hasPhoto && !camera->IsBusy());
    Show(withPhoto, takingPhoto && hasPhoto);
    Show(whileReading, camera->IsBusy());
    Show(whileStyling, styling);
    Show(whenStyled, !takingPhoto && !styling);
    continueGate->interactable = !styling;
}
