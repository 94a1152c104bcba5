/*
 * Turns an object by elapsed time, so that the frame rate does not matter, and switches a canvas
 * scaler, doing nothing where there is none.
 */
#include "shell/SceneEffects.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"

using namespace engine;

void RotateObject::OnFrame() {
    GetTransform().Rotate({0, RotateSpeed * Time::Delta(), 0});
}

void TurnOffCanvas::EnableScaler(bool enabled) {
    if (CanvasScaler* scaler = Canvas ? Canvas->Get<CanvasScaler>() : nullptr)
        scaler->SetEnabled(enabled);
}
