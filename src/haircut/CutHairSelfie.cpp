#include "haircut/CutHair.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/input/TouchGestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "platform/camera/DeviceCamera.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "shell/GameController.h"
#include "shell/Toast.h"
#include "shell/pages.h"

#include <system_error>

using namespace engine;

namespace {

constexpr platform::DeviceCamera::Format kCameraFormat{1024, 1024, 12};
constexpr float kCaptureInterval = 0.5f;
/// A camera's frames are no larger than this while it starts.
constexpr int kPlaceholderPixels = 10'000;
/// Pinches add up, and would otherwise shrink a layer to nothing and turn it inside out.
constexpr float kSmallestScale = 0.2f;

std::filesystem::path PhotoFile() {
    return platform::Get<platform::Folders>().temporaryCache / "selfie.png";
}

void ShowCameraError(std::string text) {
    white::pages->Toast->ShowToast("Camera Error", std::move(text));
}

/// Tells the player when it fails.
bool StorePhoto(const Texture& photo) {
    try {
        platform::ReplaceFile(PhotoFile(), EncodePng(photo), platform::FileAccess::OwnerOnly,
                              platform::FileFlush::LeaveToSystem);
        return true;
    } catch (const std::system_error& error) {
        ShowCameraError("The photo could not be stored: " + error.code().message());
        return false;
    }
}

Texture ToTexture(const platform::CameraFrame& frame) {
    Texture texture{frame.width, frame.height, PixelFormat::RGBA32};
    const auto pixels = texture.EditPixels();
    std::copy_n(frame.pixels.begin(), std::min(frame.pixels.size(), pixels.size()), pixels.begin());
    return texture;
}

/// This frame's pinch, as a step to add to a layer's scale; 0 when it is passed over.
float PinchStep(Vec2 scale) {
    const float ratio = TouchGestures::PinchRatio();
    return Vec2{ratio} == scale ? 0 : ratio - 1;
}

void Grow(Vec2& scale, float step) {
    scale = glm::max(scale + step, kSmallestScale);
}

/// Layers show their backs, so a larger angle turns them clockwise.
void Turn(const SceneObject& layer, float degrees) {
    layer.GetTransform().localRotation = EulerRotation({0, 180, degrees});
}

void Scale(const SceneObject& layer, Vec2 scale) {
    layer.GetTransform().localScale = Vec3(scale, 1);
}

/// Gives a side the hair of `style`: its pictures and where they sit, nothing of the face.
void WearHair(SideInfo& side, const SideInfo& style) {
    side.HairPath = style.HairPath;
    side.HairFallsPath = style.HairFallsPath;
    side.HairOffset = style.HairOffset;
    side.HairRotation = style.HairRotation;
    side.HairScale = style.HairScale;
}

} // namespace

void CutHair::EnterTakeSelfie() {
    Show(TopBar, false);
    Init();
    SetSelfieSkin((Assets::Folder() / "EmptyTex.png").string());
    // An earlier photo would show until the next one had arrived.
    DeleteCharacterSkinCache();
    for (const ObjectHandle& layer : {SkinObj, WhiskersObj, HairObj})
        Show(layer, false);
    IsUsingATool = false;
    isCuttingHair = false;
    SelfieContinueButton->interactable = false;

    SelfieTakePicture();
    ChooseCharacter(CharacterType::Selfie, {}, true);
    inIntro = false;
}

void CutHair::SetSelfieSkin(const std::string& path) {
    for (const SideType side : kSides)
        Character(CharacterType::Selfie).Side(side).SkinPath = path;
}

void CutHair::SelfieTakePicture() {
    if (!Application::IsDevelopment())
        return;
    auto& cameras = platform::Get<platform::DeviceCamera>();
    if (const auto devices = cameras.Devices(); !cameraStream && !devices.empty())
        cameraStream = cameras.Open(devices.front(), kCameraFormat);
    capture.Stop();
    if (cameraStream)
        capture = StartRoutine(CaptureSelfie());
}

Routine CutHair::CaptureSelfie() {
    for (;;) {
        co_await WaitForSeconds{kCaptureInterval};
        const Texture frame = ToTexture(cameraStream->CurrentFrame());
        if (frame.IsEmpty())
            continue;
        if (!StorePhoto(frame))
            co_return;
        if (frame.Width() * frame.Height() > kPlaceholderPixels)
            break;
        LoadSelfiePhoto([this] { Show(SkinObj, true); });
    }
    AcceptSelfiePhoto();
}

void CutHair::StopSelfieCamera() {
    capture.Stop();
    cameraStream = nullptr;
}

void CutHair::LoadImageCallback(const std::string& error, const TexturePtr& image) {
    if (!error.empty() || !image || image->IsEmpty())
        ShowCameraError(error);
    else if (StorePhoto(*image))
        AcceptSelfiePhoto();
}

// The load shows the skin as soon as that arrives, seconds before it completes.
void CutHair::AcceptSelfiePhoto() {
    SelfieContinueButton->interactable = true;
    Show(SkinObj, true);
    LoadSelfiePhoto({});
}

void CutHair::LoadSelfiePhoto(FinishedChoosingCharacter finished) {
    SetSelfieSkin(PhotoFile().string());
    initialCache = true;
    ChooseCharacter(CharacterType::Selfie, std::move(finished), true);
}

void CutHair::SelfieContinue() {
    if (CutHairMode == ::CutHairMode::SelfieChooseHair) {
        GoToMode(::CutHairMode::Intro);
    } else if (CutHairMode == ::CutHairMode::TakeSelfie) {
        GoToMode(::CutHairMode::SelfieChooseHair);
        SelfieChoseHair(CharacterType::Selfie);
    }
    StopSelfieCamera();
}

void CutHair::SelfieBack() {
    if (CutHairMode == ::CutHairMode::SelfieChooseHair) {
        DestroyChooseHairContainer();
        GoToMode(::CutHairMode::TakeSelfie);
        AcceptSelfiePhoto();
    } else {
        white::pages->GameController->GoTo(ScreenType::ChooseCharacter);
    }
    StopSelfieCamera();
}

void CutHair::EnterSelfieChooseHair() {
    Show(WhiskersObj, false);
    Show(HairObj, true);
    StartRoutine(LoadChooseHairContainer());
}

Routine CutHair::LoadChooseHairContainer() {
    DestroyChooseHairContainer();
    const InstanceLoad load = chooseHairLoad =
        Assets::InstantiateAsync(SelfieChooseHairContainerAddress, *SelfieChooseHairObj);
    co_await load;
    if (load != chooseHairLoad || !load->result)
        co_return;
    SelfieChooseHairContainer = load->result;
    SelfieChooseHairScrollView->content = SelfieChooseHairContainer->GetRect();
    loadedSelfieChooseHairContainer = true;
}

void CutHair::DestroyChooseHairContainer() {
    // A list that is still on its way is called off too.
    Assets::Release(std::exchange(chooseHairLoad, nullptr));
    SelfieChooseHairContainer = nullptr;
    if (std::exchange(loadedSelfieChooseHairContainer, false))
        Assets::ReleaseUnused();
}

void CutHair::SelfieChoseHair(CharacterType type) {
    Assets::ReleaseUnused();
    selfieHairType = type;
    CharacterInfo& selfie = Character(CharacterType::Selfie);
    if (type != CharacterType::Selfie && selfieOwnStyle.empty())
        for (const SideType side : kSides)
            selfieOwnStyle[side] = selfie.Side(side);
    for (const SideType side : kSides)
        WearHair(selfie.Side(side), Character(type).Side(side));

    // The selfie's own hair keeps the size that it was pinched to, so its scalp must as well.
    Transform& detector = HairFallsPolygon->GetTransform();
    Scale(detector.Owner(), type == CharacterType::Selfie ? selfie.Side(EditorSide).HairScale : Vec2{1});
    detector.localRotation = {};
    detector.SetLocalPosition({});

    initialCache = true;
    ChooseCharacter(CharacterType::Selfie, {}, true);
}

void CutHair::SelfieWearOwnHair() {
    CharacterInfo& selfie = Character(CharacterType::Selfie);
    for (const auto& [side, own] : selfieOwnStyle)
        WearHair(selfie.Side(side), own);
    SelfieChoseHair(CharacterType::Selfie);
}

bool CutHair::SelfieWearsHairOf(CharacterType type) {
    const std::string& worn = Character(CharacterType::Selfie).Side(EditorSide).HairPath;
    if (type != CharacterType::Selfie)
        return worn == Character(type).Side(EditorSide).HairPath;
    const auto own = selfieOwnStyle.find(EditorSide);
    return own == selfieOwnStyle.end() || own->second.HairPath == worn;
}

void CutHair::StepSelfie() {
    if (CutHairMode == ::CutHairMode::TakeSelfie) {
        FitPhoto();
    } else if (CutHairMode == ::CutHairMode::SelfieChooseHair) {
        // A new style can be fitted while the sides that nobody sees are still loading.
        if (paintedPairIsStale)
            ApplySide(CharacterType::Selfie, true);
        if (!startedOverUI)
            FitHair();
    }
}

void CutHair::FitPhoto() {
    CharacterInfo& selfie = Character(CharacterType::Selfie);
    const SideInfo& shown = selfie.Side(EditorSide);

    if (const float twist = TouchGestures::TwistDegrees(); twist != 0) {
        for (const SideType side : kSides)
            selfie.Side(side).SkinRotation -= twist;
        Turn(*SkinObj, shown.SkinRotation);
    }
    if (const float step = PinchStep(shown.SkinScale); step != 0) {
        for (const SideType side : kSides)
            Grow(selfie.Side(side).SkinScale, step);
        Scale(*SkinObj, shown.SkinScale);
    }
}

void CutHair::FitHair() {
    CharacterInfo& selfie = Character(CharacterType::Selfie);
    SideInfo& shown = selfie.Side(EditorSide);

    // The scalp does not turn along: the detector holds it against the hair's picture unturned.
    if (const float twist = TouchGestures::TwistDegrees(); twist != 0) {
        shown.HairRotation -= twist;
        Turn(*HairObj, shown.HairRotation);
    }
    if (const float step = PinchStep(shown.HairScale); step != 0) {
        Grow(shown.HairScale, step);
        Scale(*HairObj, shown.HairScale);
        Scale(HairFallsPolygon->Owner(), shown.HairScale);
    }
    // In the holder's units, so that the hair stays under the finger. The next frame's edit detection moves
    // it.
    const Vec2 drag{TouchGestures::WorldDrag(*white::pages->Camera) /
                    CharacterHolder->GetTransform().WorldScale()};
    for (const SideType side : kSides)
        selfie.Side(side).HairOffset += drag;
}
