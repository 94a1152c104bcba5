/*
 * Moves the main camera and swaps backgrounds for a series of shots, then puts the game view back.
 * Init works out the lowered camera move from the screen size and has to run before a series.
 * MoveCameraAway stores the camera's position, and each later placement starts from that stored
 * position, so moves for different sides do not add up. The controlled recipe replaces the first
 * and last steps and shares the per-perspective ones.
 */
#include "pictures/framing/ScreenshotTransformer.h"

#include "engine/Screen.h"
#include "foundation/Extensions/LayoutRectExtensions.h"

using namespace engine;

namespace {

/// Only a screen larger than this both ways has the camera lowered.
constexpr int kLargeScreenWidth = 1500, kLargeScreenHeight = 2000;
constexpr int kReferenceHeight = 2436;
constexpr float kLowering = 0.85f;

} // namespace

float ScreenshotTransformer::AspectModifier(Vec2i screen) {
    // The reference height is ruled out here, which also keeps the division below from dividing by
    // zero.
    if (screen.x <= kLargeScreenWidth || screen.y <= kLargeScreenHeight || screen.y == kReferenceHeight)
        return 0;
    // A screen of 2048 by 2732 gives (1 - 1 / 296) * 0.85 = 0.847. Heights above the reference
    // stay below 0.85, and heights under it come out above 0.85.
    return (1 - 1 / static_cast<float>(screen.y - kReferenceHeight)) * kLowering;
}

void ScreenshotTransformer::Init() {
    // Comes first because the read-back block below takes its size from these two fields.
    if (_useDeviceScreenSize)
        _screenshotTextureHeight = _screenshotTextureWidth = Screen::Width();
    _rectTarget.width = _screenshotTextureWidth;
    _rectTarget.height = _screenshotTextureHeight;
    _aspectRatioTranslationModifier = {0, AspectModifier(Screen::Size()), 0};
    _modifiedCameraTranslation = _mainCameraTranslation - _aspectRatioTranslationModifier;
}

void ScreenshotTransformer::TransformBeforeShot(const ShotStage& stage) {
    stage.mainCanvas.renderMode = _screenshotRenderMode;
    if (!stage.camera || !stage.customBackground)
        return;
    ShowCustomBackground(stage, true);
    // The viewport is in fractions of the screen. At 1000 by 2000 the aspect is 0.5, and half the
    // height is 1000 pixels, the same as the width.
    MoveCameraAway(*stage.camera, {0, 0, 1, Screen::Aspect()});
}

void ScreenshotTransformer::TransformBeforePerPerspective(const ShotStage& stage, SideType perspective) {
    stage.mainCanvas.renderMode = _screenshotRenderMode;
    const auto translation = _perPerspectiveTranslations.find(perspective);
    // A side without an entry leaves the camera where the main move put it. The lowering is taken
    // off here too, as it is in Init.
    if (stage.camera && translation != _perPerspectiveTranslations.end())
        PlaceCamera(*stage.camera, translation->second - _aspectRatioTranslationModifier);
}

void ScreenshotTransformer::TransformAfterPerPerspective(const ShotStage& stage, SideType) {
    if (stage.camera)
        PlaceCamera(*stage.camera, _modifiedCameraTranslation);
}

void ScreenshotTransformer::TransformAfterShot(const ShotStage& stage) {
    stage.mainCanvas.renderMode = _gameRenderMode;
    // The same test as in TransformBeforeShot, so the camera is put back just when it was moved.
    // The stage must therefore have the same parts in both calls.
    if (!stage.camera || !stage.customBackground)
        return;
    ShowCustomBackground(stage, false);
    PutCameraBack(*stage.camera);
}

void ScreenshotTransformer::ShowCustomBackground(const ShotStage& stage, bool shown) {
    stage.customBackground->SetActive(shown);
    stage.mainBackground.SetActive(!shown);
}

void ScreenshotTransformer::MoveCameraAway(Camera& camera, Rect viewport) {
    // Must not run twice without PutCameraBack in between, or the moved position would be stored
    // as the original.
    _originalCameraPosition = camera.GetTransform().Position();
    PlaceCamera(camera, _modifiedCameraTranslation);
    camera.orthographicSize = _screenshotOrthographicSize;
    camera.viewport = viewport;
}

void ScreenshotTransformer::PutCameraBack(Camera& camera) const {
    PlaceCamera(camera, {});
    // Size and viewport come from the recipe's game settings, not from what the camera had before
    // the series.
    camera.orthographicSize = _gameOrthographicSize;
    camera.viewport = _gameViewport;
}

void ScreenshotTransformer::PlaceCamera(Camera& camera, Vec3 translation) const {
    camera.GetTransform().SetPosition(_originalCameraPosition);
    camera.GetTransform().Translate(translation);
}

void ControlledScreenshotTransformer::TransformBeforeShot(const ShotStage& stage) {
    if (stage.customBackground && _useCustomBackground) {
        using namespace ::Assets::Scripts::Extensions::LayoutRectExtensions;
        // Negative modifiers push the edges outwards: a width of 1000 gives -106.66, so the
        // background sticks out that far on the left and on the right.
        const Vec2 inset =
            Vec2{_customBackgroundWidthModifier, _customBackgroundHeightModifier} * Vec2{Screen::Size()};
        SetLeft(stage.backgroundImageLayoutRect, inset.x);
        SetRight(stage.backgroundImageLayoutRect, inset.x);
        SetTop(stage.backgroundImageLayoutRect, inset.y);
        SetBottom(stage.backgroundImageLayoutRect, inset.y);
        ShowCustomBackground(stage, true);
    }
    stage.mainCanvas.renderMode = _screenshotRenderMode;
    if (stage.camera)
        MoveCameraAway(*stage.camera, _screenshotViewport);
}

void ControlledScreenshotTransformer::TransformAfterShot(const ShotStage& stage) {
    // Tests the background apart from the camera, as the first step does, so either can be put
    // back without the other.
    if (stage.customBackground && _useCustomBackground)
        ShowCustomBackground(stage, false);
    stage.mainCanvas.renderMode = _gameRenderMode;
    if (stage.camera)
        PutCameraBack(*stage.camera);
}
