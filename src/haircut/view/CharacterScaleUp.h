#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

/// Scales its rectangle with the screen and the zoom, and moves it by the pan.
class RectScaleWithScreen : public engine::Component {
public:
    /// The axes that take the factor.
    bool scaleX = true, scaleY = true, scaleZ = true;
    /// The local scale at factor 1.
    engine::Vec3 defaultSize{1};
    /// The zoom curve's exponent is one over this.
    float increaseSpeed = 1;
    float minScaleFactor = 0;
    float maxScaleFactor = 1;
    /// The screen width that counts as 1.
    float baseScreenSize = 1;
    /// Whether a fifth of the screen's height counts as width.
    bool scaleConsidersScreenHeight = true;
    bool lockPosition = false;

    /// The zoom; 1 is none.
    float scaleMultiplier = 1;
    /// The pan, which becomes the local position.
    engine::Vec2 offset;
    float scaleFactor = 1;

    void Resize();
    void ScaleUp(float amount);
    void ScaleDown(float amount) { ScaleUp(-amount); }
    /// Within bounds that follow from the rectangle's width.
    void Move(engine::Vec2 deltaPosition);
    void ResetAll();

protected:
    void OnFrame() override;

private:
    engine::Vec2i screenSize;
};

/// Zooms the character view by shares of the present zoom, within limits.
class CharacterScaleUp : public engine::Component {
public:
    engine::Handle<::RectScaleWithScreen> RectScaleWithScreen;

    void ScaleUp(float amount);
    void ScaleDown(float amount);
    void Move(engine::Vec2 deltaPosition) { RectScaleWithScreen->Move(deltaPosition); }
    void ResetAll() { RectScaleWithScreen->ResetAll(); }
};
