/*
 * Builds the page before anything else, because the later steps hang their parts on the
 * HaircutPage it returns or on the scene.
 */
#include "scenes/HaircutExtras.h"

namespace scenes {

void BuildHaircut(MainScene& scene) {
    const HaircutPage page = BuildHaircutPage(scene);
    AddFallingHair(scene, page);
    AddColorPicker(scene, page);
    AddSelfiePanels(page);
    AddStickers(scene, page);
    AddShots(scene, page);
    AddResultPage(scene, page);
    BuildSelectionPage(scene);
    BuildCharacterLoadingPage(scene);
    BuildImagePickerOverlay(scene);
}

} // namespace scenes
