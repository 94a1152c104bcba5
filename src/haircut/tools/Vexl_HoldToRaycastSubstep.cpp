/*
 * Turns the drag of one finger into evenly spaced paint samples. The touch handlers record the
 * stroke's state, and OnFrame spreads samples along the travel since the last batch once it is
 * long enough. In the BetweenAll search, the hits of a sample notify the controller and the
 * falling hair, and a thinned share of them is painted. The first such hit opens the drawing, and
 * lifting the finger closes it.
 */
#include "haircut/tools/Vexl_HoldToRaycastSubstep.h"

#include "engine/input/TouchGestures.h"
#include "haircut/CutHair.h"
#include "haircut/falling/HairFalls.h"
#include "haircut/view/CharacterScaleUp.h"
#include "painting/Vexl_Helper.h"
#include "painting/Vexl_Painter.h"
#include "shell/pages.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kHitCycle = 21;
constexpr float kOversampling = 1.3f;

/// The step as a share of the brush's size.
float StepShare(ToolType tool, float shareOfBiggest) {
    // Larger sizes step by a smaller share of their width: scissors at the largest size, with a
    // brush 100 wide, step 30 rather than 40.
    const auto [ofSmallest, ofLargest] = tool == ToolType::Comb   ? std::pair{0.12f, 0.08f}
                                         : tool == ToolType::Fade ? std::pair{0.17f, 0.13f}
                                                                  : std::pair{0.4f, 0.3f};
    return std::lerp(ofSmallest, ofLargest, Clamp01(shareOfBiggest));
}

/// Samples to a step: fewer in a close view, where a screen pixel covers less of the hair.
float Density(float holderScale, float zoom) {
    return std::clamp((1 / holderScale * zoom * 0.9f - 1) * -0.55f + 1.3f, 0.05f, 3.f);
}

/// Of how many hits one is painted.
int Thinning(ToolType tool, int size) {
    if (tool != ToolType::Fade || size == 3)
        return 1;
    return size == 0 ? 7 : size == 1 ? 13 : 19;
}

} // namespace

void Vexl_HoldToRaycastSubstep::OnEnable() {
    TouchGestures::OnFingerDown.Subscribe(*this, &Vexl_HoldToRaycastSubstep::OnFingerDown);
    TouchGestures::OnFingerUpdate.Subscribe(*this, &Vexl_HoldToRaycastSubstep::OnFingerUpdate);
    TouchGestures::OnFingerUp.Subscribe(*this, &Vexl_HoldToRaycastSubstep::OnFingerUp);
}

void Vexl_HoldToRaycastSubstep::OnStart() {
    Camera = painting::Vexl_Helper::GetCamera(Camera);
}

void Vexl_HoldToRaycastSubstep::OnDisable() {
    for (auto* event :
         {&TouchGestures::OnFingerDown, &TouchGestures::OnFingerUpdate, &TouchGestures::OnFingerUp})
        event->Unsubscribe(*this);
}

// Clearing readyToTouch shuts out further fingers until this one lifts. The iterator starts at -1
// so that the first hit counts as 0, which is painted at any thinning.
void Vexl_HoldToRaycastSubstep::OnFingerDown(const Touch& finger) {
    if (finger.startedOverInterface || finger.gestureOnly || !readyToTouch)
        return;
    drawingHitSomething = false;
    isDragging = true;
    mousePosition = oldMousePosition = finger.position;
    readyToTouch = false;
    onDown = true;
    iterator = -1;
    fingerNum = finger.index;
}

void Vexl_HoldToRaycastSubstep::OnFingerUpdate(const Touch& finger) {
    if (finger.index != fingerNum)
        return;
    isDragging = true;
    mousePosition = finger.position;
}

// FinishedDrawing is sent only for a stroke that hit something, to pair with the StartedDrawing
// sent at its first hit.
void Vexl_HoldToRaycastSubstep::OnFingerUp(const Touch& finger) {
    if (finger.index != fingerNum)
        return;
    isDragging = false;
    mousePosition = finger.position;
    readyToTouch = true;
    fingerNum = kNoFinger;
    if (drawingHitSomething)
        white::pages->CutHair->FinishedDrawing();
}

void Vexl_HoldToRaycastSubstep::OnFrame() {
    if (!Camera) {
        onDown = false;
        return;
    }
    CutHair& haircut = *white::pages->CutHair;
    // When the travel is still too short, the old position stays put, so slow movement adds up
    // over frames until it makes a step.
    if (!haircut.IsUsingATool || ((isDragging || isMouseDragging) && !SampleTravel(haircut)))
        return;
    oldMousePosition = mousePosition;
    onDown = false;
}

// True means that the travel is used up and the next batch starts from the present position. A
// fresh touch passes without travel, so a tap paints too.
bool Vexl_HoldToRaycastSubstep::SampleTravel(CutHair& haircut) {
    StepSize = StepShare(haircut.currentTool, haircut.currentToolSizePercentOfBiggest) *
               haircut.Vexl_Painter->Brush.Size.x;
    const Vec2 travel = mousePosition - oldMousePosition;
    const float distance = glm::length(travel);
    if (!(StepSize > 0) || (distance < StepSize && !onDown))
        return false;
    // The travel is used up without painting; otherwise a line would later be drawn across it.
    if (haircut.IsMovingHand)
        return true;

    const float density = Density(haircut.CharacterHolder->GetTransform().localScale.x,
                                  white::pages->CharacterScaleUp->RectScaleWithScreen->scaleMultiplier);
    // With a density of 1.355 and a travel of three steps, this is 1.355 * 4 * 1.3 = 7.05. The
    // loop then takes 8 samples, the last just short of the end point.
    const float count = std::max(1.f, density * (distance / StepSize + 1) * kOversampling);
    // The end point is left for the next batch, which starts there.
    for (int k = 0; k < count; ++k)
        SampleAt(oldMousePosition + travel * (k / count), haircut);
    return true;
}

void Vexl_HoldToRaycastSubstep::SampleAt(Vec2 screenPoint, CutHair& haircut) {
    const Ray ray = Camera->ScreenPointToRay(screenPoint);
    // Other searches paint a single point, without thinning or notices to the controller.
    if (SearchUsing != SearchType::BetweenAll) {
        if (painting::Vexl_Point* point = GetPoint(ray))
            OnHit(point);
        return;
    }

    HairFalls& detector = *white::pages->HairFalls;
    for (painting::Vexl_Point* point : *GetPoints(ray)) {
        iterator = (iterator + 1) % kHitCycle;
        // The exchange sends both start notices once per stroke, ahead of the first CuttingAt.
        if (!std::exchange(drawingHitSomething, true)) {
            haircut.StartedDrawing();
            detector.StartedDrawing();
        }
        haircut.CuttingAt(point->Position);
        detector.CuttingAt(point->Position);
        // Hits skipped here have still been reported above. At a thinning of 7, counts 0, 7 and 14
        // of the 21 in a cycle are painted.
        if (iterator % Thinning(haircut.currentTool, haircut.currentToolSize) == 0)
            OnHit(point);
    }
}
