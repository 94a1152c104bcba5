/*
 * Runs the haircut screen by comparing, once a frame, the character and side asked for with those
 * last applied, and applying the difference. `GoToMode` sets the panels for a mode and then runs
 * its entry step. For a drawn character the intro only raises a flag, and the frame step starts
 * the before-shots from it, after any edit has been applied. While another screen is shown, the
 * frame step stops early and the edits wait.
 */
#include "haircut/CutHair.h"

#include "engine/Time.h"
#include "engine/input/TouchGestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "haircut/CountUp.h"
#include "haircut/tools/ToolCursor.h"
#include "platform/log/Log.h"
#include "shell/GameController.h"
#include "shell/Screens.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr std::size_t kPathCapacity = 1000;
// Compared with a squared distance, so offsets less than 0.00001 apart count as equal.
constexpr float kSameOffsetSquared = 1e-10f;
constexpr float kPolygonAdjustmentShare = 0.1f;
constexpr std::string_view kShownTitlePrefix = "------------------- ";

} // namespace

void CutHair::OnCreate() {
    CachedPath.reserve(kPathCapacity);
    CharacterInfos = ScriptableCharacterInfosList->GetCharacterInfosRealtime();
    Input::SetMultiTouchEnabled(true);
}

void CutHair::OnEnable() {
    TouchGestures::OnFingerDown.Subscribe(*this, &CutHair::OnFingerDown);
    TouchGestures::OnFingerUp.Subscribe(*this, &CutHair::OnFingerUp);
    TouchGestures::OnFingerUpdate.Subscribe(*this, &CutHair::OnFingerUpdate);
    GameController::OnScreenTypeChanged.Subscribe(*this, [this](GameController&, ScreenType screen) {
        // A series is dropped on a change to any screen, this one included, but a load only on
        // leaving for another.
        AbandonSeries();
        if (screen != ScreenType::CutHair)
            CancelLoad();
    });
    ResetFraming();
}

void CutHair::OnStart() {
    ReadToolSettings();
    ShowToolSettings();
}

void CutHair::OnDisable() {
    TouchGestures::OnFingerDown.Unsubscribe(*this);
    TouchGestures::OnFingerUp.Unsubscribe(*this);
    TouchGestures::OnFingerUpdate.Unsubscribe(*this);
    GameController::OnScreenTypeChanged.Unsubscribe(*this);
    ResetFraming();
}

void CutHair::OnFingerDown(const Touch& finger) {
    startedOverUI = finger.startedOverInterface;
}

void CutHair::OnFingerUpdate(const Touch& finger) {
    // Stays true once set, until the next finger goes down and overwrites it.
    startedOverUI |= finger.startedOverInterface;
}

void CutHair::OnFrame() {
    const bool shown = white::pages && white::pages->Screens->CurrentScreen == ScreenType::CutHair;
    gestures->Owner().SetActive(shown && Input::IsHeld(Key::PrimaryPointer));
    if (!shown) {
        CachedPath.clear();
        return;
    }

    // Must come before the edit check, because `Character` looks the record up with `at`, which
    // throws while the map is empty.
    if (toolTypeToInfo.empty() || characterTypeToInfo.empty())
        Init();
    if (HasUnappliedEdit())
        ApplyEdit();

    // Stops adding once the interval is reached, so the value passes it by less than one frame's
    // time.
    if (TimeSinceLastRotate < DebounceInterval)
        TimeSinceLastRotate += Time::Delta();
    white::pages->ToolCursor->Show = isCuttingHair && showToolDuringHaircut;
    if (inIntro)
        BeginHaircut();
    if (SelfieMode)
        StepSelfie();
    StepExpressions();
}

bool CutHair::HasUnappliedEdit() {
    // A different character or side settles the question before any hash is computed.
    if (CurrentEditorCharacter != EditorCharacter || EditorSide != CurrentSide)
        return true;
    CharacterInfo& character = Character(EditorCharacter);
    const Vec2 moved = character.CharacterOffset - CurrentCharacterOffset;
    return character.Side(EditorSide).GetHashCode() != CurrentHash ||
           character.CharacterScale != CurrentCharacterScale ||
           glm::dot(moved, moved) >= kSameOffsetSquared || character.GetHashCode() != CharacterHash;
}

void CutHair::ApplyEdit() {
    CharacterInfo& character = Character(EditorCharacter);
    // `PreviousSide` takes the side being left before `ChooseCharacter` runs, which has to keep
    // that side's cut. When only the record has changed, both sides end up equal.
    PreviousSide = std::exchange(CurrentSide, EditorSide);
    CurrentHash = character.Side(CurrentSide).GetHashCode();
    CharacterHash = character.GetHashCode();
    CurrentCharacterScale = character.CharacterScale;
    CurrentCharacterOffset = character.CharacterOffset;

    // `exchange` returns the character shown until now, so the view and timer are reset for a new
    // character but not for a turn or an edit of the same one.
    const bool isAnother = std::exchange(CurrentEditorCharacter, EditorCharacter) != EditorCharacter;
    ChooseCharacter(EditorCharacter, {}, isAnother);

    // A title is hashed, so one that changes here makes the next frame apply the character once more.
    for (const CharacterInfoPtr& info : CharacterInfos) {
        info->Title = info->CharacterType == EditorCharacter ? kShownTitlePrefix : "";
        info->Title += ToString(info->CharacterType);
    }
    AdjustScalpPolygon(character);
}

void CutHair::AdjustScalpPolygon(CharacterInfo& character) {
    // Refreshed from the collider on every applied edit, even when there is no adjustment to make.
    CachedPath = HairFallsPolygon->GetPath(0);
    // Taking the adjustment also zeroes it, so it moves the polygon once and not again on each
    // later edit.
    const Vec2 adjustment = std::exchange(character.adjustAllPolygonPoints, {});
    if (adjustment == Vec2{})
        return;
    // An adjustment of 5 moves each point by 0.5.
    for (Vec2& point : CachedPath)
        point += adjustment * kPolygonAdjustmentShare;
    HairFallsPolygon->SetPath(0, CachedPath);
    // Zeroing the adjustment is an edit too, and the next frame takes the polygon from the record again.
    character.Side(CurrentSide).HairFallsPath = std::make_shared<std::vector<Vec2>>(CachedPath);
}

void CutHair::BeginHaircut() {
    TakeScreenshotsBefore();
    // Lowering the flag makes this run once for each entry into the intro.
    inIntro = false;
}

void CutHair::ToggledOnFromMainMenu() {
    // Inside the class the member `CutHairMode` hides the enum of that name, hence the leading
    // `::`.
    GoToMode(SelfieMode ? ::CutHairMode::TakeSelfie : ::CutHairMode::Intro);
    LeavePanMode();
}

void CutHair::Show(const ObjectHandle& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void CutHair::GoToMode(::CutHairMode mode) {
    CutHairMode = mode;
    const bool choosingHair = mode == ::CutHairMode::SelfieChooseHair;
    for (const ObjectHandle& part : {MiddleSelfieChooseHair, SelfieHairRotate})
        Show(part, choosingHair);
    for (const ObjectHandle& part : {SelfieBottomBar, SelfieHint})
        Show(part, choosingHair || mode == ::CutHairMode::TakeSelfie);
    // These stay hidden in both selfie modes, although a selfie's intro shows them like any other.
    for (const ObjectHandle& part : {BottomBarMain, TopBar})
        Show(part, mode == ::CutHairMode::Intro);
    for (const ObjectHandle& part :
         {BottomBarTools, MiddleToolSizeHolder, MiddleColorPicker, BGColor, Stickers, ChoosePhotoToUpload})
        Show(part, false);
    ClearLeftovers();

    platform::LogInfo("GoToMode cuthairmode----------------");
    HideExpression();

    if (mode == ::CutHairMode::Intro)
        EnterIntro();
    else if (mode == ::CutHairMode::TakeSelfie)
        EnterTakeSelfie();
    else if (choosingHair)
        EnterSelfieChooseHair();
    else if (mode == ::CutHairMode::CutHair)
        platform::LogInfo("cuthairmode cuthair -----------------");
}

void CutHair::ClearLeftovers() {
    for (const ObjectHandle& part : {Bin, CoinForTatto, MiddleHintToStartGame})
        Show(part, false);
    // Switching these on does not bring the main bars into the selfie modes: `TopBarItems` lies in
    // `TopBar`, and `BottomBar` holds `BottomBarMain`, both of which `GoToMode` shows for the
    // intro alone.
    for (const ObjectHandle& part : {TopBarItems, BottomBar})
        Show(part, true);
    ShowRechooseButton(false);
}

void CutHair::EnterIntro() {
    platform::LogInfo("cuthairmode intro----------------");
    // A selfie has no sides to turn to and no whiskers layer on show, while skin and hair appear
    // for both kinds.
    for (const ObjectHandle& part : {RotateLeftButton, RotateRightButton, WhiskersObj})
        Show(part, !SelfieMode);
    for (const ObjectHandle& part : {SkinObj, HairObj})
        Show(part, true);
    white::pages->CountUp->ResetTime();

    // A drawn character's buttons wait for the before-shots. A selfie's takes no time.
    for (Button* button : {ZoomInButton, ZoomOutButton, PictureButton})
        button->interactable = SelfieMode;
    if (!SelfieMode) {
        // The shots wait for the frame step, which first applies the pending character, so they do
        // not start from within the mode switch.
        inIntro = true;
        ScheduleNextExpression();
    } else {
        selfieBeforeShot = StartRoutine(ShootSelfieBefore());
    }
    IsUsingATool = false;
    DestroyChooseHairContainer();
}
