/*
 * Photographs the customer with a second, square camera and stores the result as a before or after
 * picture of one side. Each shot takes the same path: SwitchPhotoCameraOn gives PhotoCam the
 * platform's render target, RenderPhoto frames and draws, ReadBack fetches the pixels, and
 * CopyTextureTo fills the side's texture. TakePictureAsync spreads this over several frames and
 * reads the block its recipe names, while SavePicture does it in one call and reads the whole
 * target. SavePicture finds its texture in the maps that InitSidePictures fills.
 */
#include "haircut/CutHair.h"

#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "foundation/WaitForSecondsLibrary.h"
#include "pictures/framing/ShotTables.h"
#include "platform/log/Log.h"
#include "shell/ScreenBackground.h"
#include "shell/pages.h"

using namespace engine;

namespace {

/// The photo camera for a screen factor of 1.
constexpr float kPhotoHeight = 0.3f, kPhotoDepth = -10;
constexpr float kPhotoSize = 1.8f, kWheelchairPhotoSize = 1.6f;

/// The customer is larger in the world on a wider screen.
float ScreenFactor() {
    // An aspect of 0.5 gives 0.5 * 2.3 + 0.1 = 1.25. The lower bound keeps the photo square from
    // shrinking to nothing.
    return std::clamp(Screen::Aspect() * 2.3f + 0.1f, 0.2f, 10.f);
}

void ReadBack(const RenderTexturePtr& target, PixelRect block, Texture& picture) {
    // ReadActive reads whichever target is active, so this one is made active first and let go
    // again afterwards.
    RenderTexture::SetActive(target);
    RenderTexture::ReadActive(block, picture);
    picture.Apply();
    RenderTexture::SetActive(nullptr);
}

} // namespace

void CutHair::InitSidePictures() {
    using enum SideType;
    BeforePhotoCamTex.insert({{Front, BeforePhotoCamTexFront},
                              {Right, BeforePhotoCamTexRight},
                              {Back, BeforePhotoCamTexBack},
                              {Left, BeforePhotoCamTexLeft}});
    AfterPhotoCamTex.insert({{Front, AfterPhotoCamTexFront},
                             {Right, AfterPhotoCamTexRight},
                             {Back, AfterPhotoCamTexBack},
                             {Left, AfterPhotoCamTexLeft}});
}

ScreenshotTransformer& CutHair::ActiveTransformer() const {
    // Looked up anew at each call, so EditorCharacter has to stay the same while TakePictureAsync
    // waits: the picture's size and the block are fetched in different frames.
    return *(*_screenshotTransformerTable)[EditorCharacter];
}

ShotStage CutHair::Stage() const {
    return {white::pages->Camera,
            *_mainCanvas,
            _backgroundCanvas,
            _backgroundCanvasMaskTransform,
            *_backgroundImageLayoutRect,
            _background,
            white::pages->ScreenBackground->Owner()};
}

void CutHair::ResetFraming() {
    if (white::pages)
        ActiveTransformer().Reset(Stage());
}

void CutHair::SetDefaultScreenShotBG() {
    _background->Get<Image>()->sprite = WallpaperImage->sprite;
}

RenderTexturePtr CutHair::SwitchPhotoCameraOn() const {
    RenderTexturePtr target;
    // A platform without an entry ends the shot here, before the camera is touched.
    if (!PlatformTextureTable->TryGetValue(Application::Platform(), target))
        throw std::runtime_error(fmt::format("Missing RenderTexture in PlatformTextureTable for {}",
                                             ToString(Application::Platform())));
    white::pages->PhotoCam->targetTexture = target;
    white::pages->PhotoCam->Owner().SetActive(true);
    return target;
}

Rect CutHair::AimPhotoCamera() const {
    const float factor = ScreenFactor();
    // For a factor of 1.25 the centre is at 0.3 + 1.125 - 1 = 0.425 and half the side is 1.8 *
    // 1.25 = 2.25, so the square reaches from -1.825 up to 2.675.
    const Vec2 center{0, kPhotoHeight + 0.9f * factor - 1};
    const float halfSide =
        (EditorCharacter == CharacterType::WheelchairGirl ? kWheelchairPhotoSize : kPhotoSize) * factor;

    Camera& camera = *white::pages->PhotoCam;
    camera.GetTransform().SetPosition({center, kPhotoDepth});
    camera.orthographicSize = halfSide;
    camera.aspect = 1;

    LayoutRect& mask = *_backgroundCanvasMaskTransform;
    // The size is in the mask's own units. Dividing by its world scale makes it cover the same
    // square that the camera sees.
    mask.SetSize(2 * halfSide / Vec2{mask.WorldScale()});
    mask.SetPosition({center, 0});
    return Rect::Between(center - halfSide, center + halfSide);
}

// A shot outside a framed series, as a selfie's are, gets its background for this one rendering.
void CutHair::RenderPhoto() const {
    const bool wasShown = _background && _background->IsActiveSelf();
    Show(_background, true);
    RebuildLayout(_mainCanvas->Owner());
    AimPhotoCamera();
    white::pages->PhotoCam->Render();
    Show(_background, wasShown);
}

Routine CutHair::TakePictureAsync(SidePictures dictionary, SideType side) {
    const RenderTexturePtr target = SwitchPhotoCameraOn();
    Texture picture{ActiveTransformer().ScreenshotTextureWidth(),
                    ActiveTransformer().ScreenshotTextureHeight(), PixelFormat::RGBA32};
    co_await NextFrame{};

    const PixelRect block = ActiveTransformer().RectTarget();
    RenderPhoto();
    // FramesToWait counts ends of frames, whereas EndOfFramesToWait, despite its name, counts
    // whole frames. The pixels are read when both have run out.
    for (int i = 0; i < ActiveTransformer().FramesToWait(); ++i)
        co_await HLV::WaitForSecondsLibrary::GetWaitForEndOfFrame();
    for (int i = 0; i < EndOfFramesToWait; ++i)
        co_await NextFrame{};
    ReadBack(target, block, picture);
    CopyTextureTo(picture, *dictionary.at(side));
}

void CutHair::SavePicture(bool before) {
    try {
        const RenderTexturePtr target = SwitchPhotoCameraOn();
        Texture picture{target->Width(), target->Height(), PixelFormat::RGBA32};
        RenderPhoto();
        ReadBack(target, picture.Bounds(), picture);
        // The pixels are already in the picture, and the camera goes off before its target is
        // released, so it cannot draw into a released one.
        white::pages->PhotoCam->Owner().SetActive(false);
        target->Release();
        CopyTextureTo(picture, *(before ? BeforePhotoCamTex : AfterPhotoCamTex).at(EditorSide));
    } catch (const std::exception& error) {
        platform::LogError("{}", error.what());
    }
}
