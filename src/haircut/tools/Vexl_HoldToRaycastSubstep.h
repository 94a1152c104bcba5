#pragma once

#include "painting/Vexl_HoldToRaycast.h"

#include <string_view>

class CutHair;

/// Turns one finger's stroke into a dense row of hits on the head.
///
/// The step is worked out from the brush's size in texture pixels, yet measured in screen pixels. How close
/// the stamps lie therefore depends on the view's scale too; see the tuning in scenes/HaircutCustomer.cpp.
class Vexl_HoldToRaycastSubstep : public painting::Vexl_HoldToRaycast {
public:
    /// How far the finger must travel before the next batch of samples.
    float StepSize = 1;
    /// Where the finger is, and where it was last sampled.
    engine::Vec2 mousePosition, oldMousePosition;
    bool isDragging = false;
    /// Counts as dragging, whatever the fingers do.
    bool isMouseDragging = false;
    bool drawingHitSomething = false;

    void OnFingerDown(const engine::Touch& finger);
    void OnFingerUpdate(const engine::Touch& finger);
    void OnFingerUp(const engine::Touch& finger);

    // Messages that a hosting page may send.
    void OnChooseBarberTool(std::string_view /*message*/) { StepSize = 9; }
    void OnCloseHaircutPanel(std::string_view /*message*/) {}
    void StartHairChunkAnimation() {}
    void StopHairChunkAnimation() {}

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static constexpr int kNoFinger = -99;

    /// False while the finger has not yet travelled a step.
    bool SampleTravel(CutHair& haircut);
    void SampleAt(engine::Vec2 screenPoint, CutHair& haircut);

    int fingerNum = kNoFinger;
    bool readyToTouch = true;
    /// The stroke began this frame.
    bool onDown = false;
    /// Counts the stroke's hits, round and round, so that the fade tool can skip most.
    int iterator = 0;
};
