/*
 * Animates the spinner from two alternating one-second phases, with origin and direction swapped
 * between them.
 */
#include "shell/Loading.h"

#include "engine/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

using namespace engine;

void Loading::OnFrame() {
    progress += Time::Delta();
    if (progress > 1) {
        stage = 1 - stage;
        // Keeps the remainder, so 1.02 becomes 0.02 and the rhythm does not drift.
        progress -= 1;
        rotation += 180;
        if (rotation > 360)
            rotation -= 360;
        LoadingCircle->GetTransform().localRotation = EulerRotation({0, 0, rotation});
    }

    const bool filling = stage == 0;
    LoadingCircle->fillAmount = filling ? progress : 1 - progress;
    LoadingCircle->fillClockwise = filling;
    LoadingCircle->fillOrigin = filling ? FillOrigin::Top : FillOrigin::Bottom;
}
