/*
 * Photographs the customer before and after the haircut in coroutines, then fills and opens the
 * result page. Both series go through RunSeries, which lets one run at a time, stores the side and
 * zoom to return to, and runs the steps under RecoverFromFailure. SetupPreScreenshot and
 * SetupPostScreenshot frame the scene and undo that as a pair, with framedFor set in between,
 * while PoseAndShoot takes one side. A failed or abandoned series ends in RestoreView, which
 * brings the haircut screen back from the stored values.
 */
#include "haircut/CutHair.h"

#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/WaitForSecondsLibrary.h"
#include "haircut/CountUp.h"
#include "haircut/HintToStartGame.h"
#include "haircut/view/CharacterScaleUp.h"
#include "pictures/ChoosePhotoToUpload.h"
#include "pictures/PhotoShoot.h"
#include "pictures/framing/ScreenshotTransformer.h"
#include "platform/log/Log.h"
#include "shell/pages.h"

using namespace engine;
using Waits = HLV::WaitForSecondsLibrary;

namespace {

constexpr float kPoseSeconds = 0.5f, kSettleSeconds = 0.1f;
/// One customer in five pulls a face, and holds it this much longer than usual.
constexpr int kExpressionDraws = 1000, kExpressionWins = 200;
constexpr float kExpressionExtraSeconds = 3;

RectScaleWithScreen& Zoom() {
    return *white::pages->CharacterScaleUp->RectScaleWithScreen;
}

/// The result page shows a picture at whatever size fits.
Sprite Smooth(Sprite sprite) {
    sprite.texture->filter = FilterMode::Bilinear;
    return sprite;
}

} // namespace

void CutHair::TakeScreenshotsBefore() {
    // Stays off until UnlockView, which runs at the end of the series or in RestoreView.
    Zoom().SetEnabled(false);
    StartRoutine(TakeShotsBeforeCut());
}

void CutHair::TakePicturesAndUploadStarter() {
    StartRoutine(TakePicturesAndUpload());
}

Routine CutHair::TakeShotsBeforeCut() {
    return RunSeries(ShootBefore());
}

Routine CutHair::TakePicturesAndUpload() {
    return RunSeries(ShootAfter());
}

// The steps run as a routine of their own, so that they can be stopped whoever started this one.
Routine CutHair::RunSeries(Routine steps) {
    // A second request ends here, before it could overwrite the stored side and zoom with those of
    // a series under way.
    if (series.IsRunning())
        co_return;
    sideBeforeSeries = EditorSide;
    zoomBeforeSeries = Zoom().scaleMultiplier;
    series = StartRoutine(RecoverFromFailure(std::move(steps)));
    co_await series;
}

Routine CutHair::RecoverFromFailure(Routine steps) {
    try {
        co_await steps;
    } catch (const std::exception& error) {
        // The error goes no further, so the routine that awaits the series carries on as after a
        // normal end.
        platform::LogError("{}", error.what());
        RestoreView();
    }
}

void CutHair::AbandonSeries() {
    // Stopped even with no series running, as it is a routine of its own. The view is restored
    // just for a running series, whose stored values are current.
    selfieBeforeShot.Stop();
    if (!series.IsRunning())
        return;
    series.Stop();
    RestoreView();
}

void CutHair::RestoreView() {
    // Comes first, so that the TattoController calls that follow run with the player's own side.
    EditorSide = sideBeforeSeries;
    // Set only while a framing is still to be undone; without this test, one never made could be
    // undone.
    if (framedFor)
        SetupPostScreenshot();
    RestoreZoom();
    UnlockView();
    BackToCutHair();
    photoShoot->End();
}

void CutHair::RestoreZoom() const {
    Zoom().scaleMultiplier = zoomBeforeSeries;
    Zoom().Resize();
}

void CutHair::UnlockView() const {
    for (Button* button : {ZoomInButton, ZoomOutButton, PictureButton})
        button->interactable = true;
    Zoom().SetEnabled(true);
}

void CutHair::SetupPreScreenshot() {
    // Read before the loop hides it, so that SetupPostScreenshot shows it again only if it was
    // showing.
    wasToolSizeHolderActive = MiddleToolSizeHolder->IsActiveSelf();
    for (const ObjectHandle& part : {BottomBar, TopBar, MiddleHintToStartGame, MiddleToolSizeHolder})
        Show(part, false);
    Show(CharacterHolder, true);
    // A recipe may leave the canvas standing in the world, where it no longer follows the screen.
    _mainCanvas->LayoutBeforeChildren();
    ActiveTransformer().TransformBeforeShot(Stage());
    framedFor = Screen::Size();
    photoShoot->Watch(AimPhotoCamera());
}

void CutHair::SetupPostScreenshot() {
    TattoController();
    // The start hint is not brought back here; after the before shots,
    // ToolHintMessagePostScreenShot decides on it.
    for (const ObjectHandle& part : {BottomBar, TopBar})
        Show(part, true);
    if (wasToolSizeHolderActive)
        Show(MiddleToolSizeHolder, true);
    ActiveTransformer().TransformAfterShot(Stage());
    framedFor.reset();
}

Routine CutHair::PoseAndShoot(Shot shot, SideType side) {
    photoShoot->Pose(side);
    co_await NextFrame{};
    co_await Waits::GetWaitForSeconds(kPoseSeconds);
    // The screen may change size during the waits. Undoing and repeating the framing fits it to
    // the new size, and the tool size holder is shown in between, so its former state is read
    // correctly again.
    if (framedFor != Screen::Size()) {
        SetupPostScreenshot();
        SetupPreScreenshot();
        Zoom().Resize();
    }
    ActiveTransformer().TransformBeforePerPerspective(Stage(), side);
    co_await (this->*shot)(side);
    ActiveTransformer().TransformAfterPerPerspective(Stage(), side);
}

void CutHair::BeginBeforeShots() {
    ActiveTransformer().Init();
    // Should a shot fail, an earlier customer must not turn up in its place.
    for (const auto& [side, picture] : BeforePhotoCamTex)
        ReleaseLoadedTexture(picture);
}

Routine CutHair::ShootBefore() {
    BeginBeforeShots();
    photoShoot->Begin(PhotoShoot::Kind::Before);
    SetupPreScreenshot();
    co_await Waits::GetWaitForSeconds(kPoseSeconds);
    // Going backwards leaves EditorSide at the first of kSides, where it stays, as this series
    // does not put the former side back.
    for (auto side = kSides.rbegin(); side != kSides.rend(); ++side) {
        EditorSide = *side;
        co_await PoseAndShoot(&CutHair::TakeShotBeforeCutAsync, *side);
        photoShoot->Snap(*side, BeforePhotoCamTex.at(*side));
        platform::LogWarning("Took {} shot before cut", ToString(*side));
    }
    SetupPostScreenshot();
    photoShoot->End();
    co_await ToolHintMessagePostScreenShot();
    UnlockView();
}

Routine CutHair::ToolHintMessagePostScreenShot() {
    co_await Waits::GetWaitForEndOfFrame();
    white::pages->HintToStartGame->Owner().SetActive(CutHairMode == ::CutHairMode::Intro);
}

Routine CutHair::ShootSelfieBefore() {
    BeginBeforeShots();
    co_await Waits::GetWaitForEndOfFrame();
    SavePicture(true);
    if (!IsLoading())
        co_return;
    // The style may not have arrived yet, and the haircut starts afresh once it has.
    while (IsLoading())
        co_await NextFrame{};
    SavePicture(true);
}

void CutHair::PrepareAfterShots() {
    selfieBeforeShot.Stop();
    IsUsingATool = false;
    for (const ObjectHandle& part : {BottomBarMain, BGColor, Stickers, BottomBarTools, MiddleColorPicker,
                                     MiddleToolSizeHolder, TopBarItems, MiddleHintToStartGame})
        Show(part, false);
    // RunSeries has already stored the zoom that this discards, and RestoreZoom brings it back.
    Zoom().ResetAll();

    ::ChoosePhotoToUpload& page = *white::pages->ChoosePhotoToUpload;
    page.completionTime = white::pages->CountUp->time;
    // A draw of 199 wins and one of 200 does not. A character without expressions makes no draw.
    if (!Character(EditorCharacter).Front.Expressions().empty() &&
        Random::Range(0, kExpressionDraws) < kExpressionWins) {
        ShowRandomExpression();
        // Dated 3 seconds ahead: at second 40 it holds 43, so its age reaches 0 only then.
        timeOfLastShowExpression = Time::Now() + kExpressionExtraSeconds;
    }
    page.modelType = ToString(SelfieMode ? selfieHairType : EditorCharacter);
}

Routine CutHair::ShootFourSides() {
    photoShoot->Begin(PhotoShoot::Kind::After);
    SetupPreScreenshot();
    for (const SideType side : kSides) {
        EditorSide = side;
        TattoController();
        co_await Waits::GetWaitForSeconds(kSettleSeconds);
        co_await PoseAndShoot(&CutHair::TakeShotAfterCutAsync, side);
        photoShoot->Snap(side, AfterPhotoCamTex.at(side));
    }
    SetupPostScreenshot();
    photoShoot->Develop();
    co_await NextFrame{};
    co_await Waits::GetWaitForSeconds(kSettleSeconds);
    HideExpression();
    // Back to the player's side, which ShootAfter then uses for the before and after picture.
    EditorSide = sideBeforeSeries;
    TattoController();
}

Routine CutHair::ShootAfter() {
    PrepareAfterShots();
    if (SelfieMode) {
        // No framing is set up for a selfie, so framedFor stays empty and a failure has none to
        // undo.
        photoShoot->Begin(PhotoShoot::Kind::Selfie);
        co_await TakeShotAfterCutAsync(EditorSide);
        photoShoot->Snap(EditorSide, AfterPhotoCamTex.at(EditorSide));
    } else {
        co_await ShootFourSides();
    }
    co_await Waits::GetWaitForSeconds(kPoseSeconds);

    ::ChoosePhotoToUpload& page = *white::pages->ChoosePhotoToUpload;
    co_await Waits::GetWaitForEndOfFrame();
    page.BeforeAndAfterImage->sprite = Smooth(MakeBeforeAndAfter(EditorSide));
    if (!SelfieMode) {
        co_await Waits::GetWaitForEndOfFrame();
        page.FourSidesImage->sprite = Smooth(MakeFourSides());
    }
    // SetupPostScreenshot has shown these bars again, so they are hidden once more for the result
    // page.
    for (const ObjectHandle& part : {TopBar, BottomBar})
        Show(part, false);
    Show(ChoosePhotoToUpload, true);
    // The pictures must be in place by now: for a selfie this call makes the choice and moves on
    // to the upload step at once.
    page.GoToChoosePicture();
    RestoreZoom();
    photoShoot->End();
}

void CutHair::BackToCutHair() {
    Show(ChoosePhotoToUpload, false);
    // Other parts that PrepareAfterShots hid, such as Stickers and BGColor, are not shown again by
    // this loop.
    for (const ObjectHandle& part : {TopBar, BottomBar, TopBarItems, BottomBarMain})
        Show(part, true);
    TattoController();
}
