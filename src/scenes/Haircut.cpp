#include "scenes/HaircutPage.h"

namespace scenes {

void BuildHaircut(MainScene& scene) {
    BuildHaircutPage(scene);
}

} // namespace scenes
