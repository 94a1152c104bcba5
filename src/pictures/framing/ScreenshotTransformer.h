#pragma once

#include "engine/ui/Canvas.h"
#include "haircut/characters/CharacterType.h"

#include <map>

/// What a recipe works on. The camera and the custom background may be missing.
struct ShotStage {
    engine::Camera* camera;
    engine::Canvas& mainCanvas;
    engine::Canvas* backgroundCanvas;
    engine::LayoutRect* backgroundCanvasMaskTransform;
    engine::LayoutRect& backgroundImageLayoutRect;
    engine::SceneObject* customBackground;
    engine::SceneObject& mainBackground;
};

/// A framing recipe: how the view changes for a series of shots, and how it is put back. A series calls
/// `TransformBeforeShot`, the two per-perspective steps round each shot, and `TransformAfterShot`.
class ScreenshotTransformer {
public:
    virtual ~ScreenshotTransformer() = default;

    engine::Vec3 _mainCameraTranslation;
    /// Takes the place of the main move while that side is shot.
    std::map<SideType, engine::Vec3> _perPerspectiveTranslations;
    engine::Rect _gameViewport{0, 0, 1, 1};
    engine::Rect _screenshotViewport;
    /// The part of the render target that is read back. `Init` sets its size.
    engine::PixelRect _rectTarget;
    int _framesToWait = 1;
    engine::RenderMode _screenshotRenderMode{};
    engine::RenderMode _gameRenderMode{};
    float _gameOrthographicSize = 2.5f;
    float _screenshotOrthographicSize = 0;
    /// Side pictures are squares as wide as the screen.
    bool _useDeviceScreenSize = false;
    int _screenshotTextureHeight = 0;
    int _screenshotTextureWidth = 0;
    bool _useCustomBackground = true;
    /// The custom background's insets, in screen widths and screen heights.
    float _customBackgroundWidthModifier = -0.10666f;
    float _customBackgroundHeightModifier = -0.48638f;

    engine::PixelRect RectTarget() const { return _rectTarget; }
    /// Ends of frames between rendering and reading back.
    int FramesToWait() const { return _framesToWait; }
    int ScreenshotTextureHeight() const { return _screenshotTextureHeight; }
    int ScreenshotTextureWidth() const { return _screenshotTextureWidth; }

    /// How far the camera is lowered on a screen of that size.
    static float AspectModifier(engine::Vec2i screen);

    virtual void Init();
    virtual void Reset(const ShotStage&) {}
    virtual void TransformBeforeShot(const ShotStage& stage);
    virtual void TransformBeforePerPerspective(const ShotStage& stage, SideType perspective);
    virtual void TransformAfterPerPerspective(const ShotStage& stage, SideType perspective);
    virtual void TransformAfterShot(const ShotStage& stage);

protected:
    ScreenshotTransformer() = default;

    static void ShowCustomBackground(const ShotStage& stage, bool shown);
    void MoveCameraAway(engine::Camera& camera, engine::Rect viewport);
    void PutCameraBack(engine::Camera& camera) const;

private:
    void PlaceCamera(engine::Camera& camera, engine::Vec3 translation) const;

    engine::Vec3 _originalCameraPosition;
    engine::Vec3 _modifiedCameraTranslation;
    engine::Vec3 _aspectRatioTranslationModifier;
};

/// Shows the series in a square at the foot of the screen, and only when there is a custom background.
class BasicScreenshotTransformer : public ScreenshotTransformer {};

/// Has a viewport of its own and fits the custom background. It moves the camera with or without one.
class ControlledScreenshotTransformer : public ScreenshotTransformer {
public:
    void TransformBeforeShot(const ShotStage& stage) override;
    void TransformAfterShot(const ShotStage& stage) override;
};
