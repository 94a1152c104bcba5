#pragma once

#include "engine/Event.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "haircut/characters/CharacterInfoList.h"
#include "haircut/tools/ToolInfo.h"
#include "shell/IScreen.h"

#include <map>
#include <optional>

namespace engine {
class AudioSource;
class Button;
class Canvas;
class Image;
class PolygonCollider2D;
class RenderTexture;
class ScrollView;
class Text;
class TouchGestures;
struct Touch;
} // namespace engine

namespace platform {
class CameraStream;
}

namespace painting {
class Vexl_Painter;
}

class HandButton;
class PhotoShoot;
class PlatformTextureTable;
class ScreenshotTransformer;
class ScreenshotTransformerTable;
class ToggleButton;
class Vexl_HoldToRaycastSubstep;
struct ShotStage;

/// Cutting happens in `Intro`; nothing enters `CutHair`.
enum class CutHairMode { Intro, CutHair, TakeSelfie, SelfieChooseHair };

/// The controller of the haircut screen, which holds the whole state of a haircut. Each section below is
/// implemented in the file that its heading names.
class CutHair : public engine::Component, public IScreen {
    template <class T>
    using Handle = engine::Handle<T>;
    using ObjectHandle = engine::Handle<engine::SceneObject>;
    using TexturePtr = engine::TexturePtr;

    // ---- The screen and its modes (CutHair.cpp) ----
public:
    /// `TopBar` holds `TopBarItems`; `BottomBar` holds `BottomBarMain` and `BottomBarTools`.
    ObjectHandle TopBar, TopBarItems, BottomBar, BottomBarMain, BottomBarTools;
    ObjectHandle MiddleHintToStartGame, MiddleToolSizeHolder, MiddleColorPicker, MiddleSelfieChooseHair;
    ObjectHandle RotateLeftButton, RotateRightButton;
    /// The wallpaper panel.
    ObjectHandle BGColor;
    ObjectHandle Stickers, Bin, CoinForTatto, TattooTutorial;
    ObjectHandle SelfieBottomBar, SelfieHint, SelfieHairRotate;
    /// The result page.
    ObjectHandle ChoosePhotoToUpload;
    Handle<engine::Button> ZoomInButton, ZoomOutButton, PictureButton;
    Handle<engine::Text> CoinsCount;
    Handle<engine::Image> WallpaperImage;
    /// Active only while a finger is down on this screen.
    Handle<engine::TouchGestures> gestures;

    ::CutHairMode CutHairMode = ::CutHairMode::Intro;
    bool SelfieMode = false;
    /// A drawn character's haircut has begun, and its first frame is still to come.
    bool inIntro = false;
    bool startedOverUI = false;

    /// What should be shown. The frame step applies any difference from what is.
    CharacterType EditorCharacter{};
    SideType EditorSide{};
    CharacterType CurrentEditorCharacter{};
    SideType CurrentSide{};
    SideType PreviousSide{};
    /// The scalp polygon as last applied.
    std::vector<engine::Vec2> CachedPath;

    void toggled(bool) override {}
    /// The way in: called right after the switch to this screen.
    void ToggledOnFromMainMenu();
    void GoToMode(::CutHairMode mode);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// Passes over a panel that the scene does not have.
    static void Show(const ObjectHandle& object, bool shown);
    /// Puts away what the haircut before may have been left with.
    void ClearLeftovers();
    void EnterIntro();
    void BeginHaircut();
    bool HasUnappliedEdit();
    void ApplyEdit();
    void AdjustScalpPolygon(CharacterInfo& character);
    void OnFingerDown(const engine::Touch& finger);
    void OnFingerUpdate(const engine::Touch& finger);
    void OnFingerUp(const engine::Touch& finger) { OnFingerUpdate(finger); }

    float CurrentCharacterScale = 0;
    engine::Vec2 CurrentCharacterOffset;
    std::int32_t CurrentHash = 0;
    std::int32_t CharacterHash = 0;

    // ---- Showing a character (CutHairCharacter.cpp) ----
public:
    using FinishedChoosingCharacter = std::function<void()>;
    using ChoosingCharacterProgress = std::function<void(float progress)>;

    std::shared_ptr<CharacterInfoList> ScriptableCharacterInfosList;
    std::vector<CharacterInfoPtr> CharacterInfos;
    /// Built by `Init`. They lead to the records themselves.
    std::map<ToolType, const ToolInfo*> toolTypeToInfo;
    std::map<CharacterType, CharacterInfoPtr> characterTypeToInfo;
    std::map<CharacterType, std::map<SideType, SideInfo*>> characterSideInfo;

    ObjectHandle CharacterHolder, SkinObj, WhiskersObj, HairObj, HiResFaceObj;
    /// Continues a drawn character below its picture.
    ObjectHandle CapeObj;
    std::vector<ObjectHandle> ExpressionObjs;
    engine::MaterialPtr Skin, Whiskers, Hair, HiResFace;
    std::vector<engine::MaterialPtr> ExpressionMats;
    Handle<engine::PolygonCollider2D> HairFallsPolygon;

    /// The pair that the tools work on: a copy of the shown side's. Always the same two objects, and
    /// without pixels when a picture is missing.
    TexturePtr WhiskersTexture, HairTexture;
    std::vector<SideTextureInfo> SideTextures;
    std::map<SideType, SideTextureInfo> SideToTexture;

    void Init();
    /// Shows side `EditorSide`, loading the character first unless it is cached. With `reset` the view and
    /// the timer start afresh; without, the cut of the side being left is kept. Both callbacks may be empty.
    void ChooseCharacter(CharacterType type, FinishedChoosingCharacter finished, bool reset,
                         ChoosingCharacterProgress progress = {});

private:
    CharacterInfo& Character(CharacterType type) { return *characterTypeToInfo.at(type); }
    void ApplySide(CharacterType type, bool reset);
    void KeepCutOfPreviousSide();
    void ShowSideTextures();
    void PlaceLayers(CharacterInfo& character);

    /// A load has replaced the pair that the painted one was copied from, so it must not be copied back.
    bool paintedPairIsStale = true;

    // ---- Loading and the texture cache (CutHairLoading.cpp) ----
public:
    using FinishedCachingCharacter = std::function<void()>;
    using GotTexture = std::function<void(TexturePtr texture)>;
    using SideCache = std::map<SideType, TexturePtr>;

    /// The next request loads even the character that is cached.
    bool initialCache = true;
    CharacterType currentlyCachedCharacter{};
    SideCache CharacterSkinCaches, CharacterWhiskersCaches, CharacterHairCaches, HiResFaceCaches;
    /// The pause after each texture request.
    float WaitForLoadTime = 0.5f;
    /// A load has put a new picture into one of `SideTextures`.
    engine::Event<const engine::Texture&> OnSideTextureLoaded;

    /// A load calls off the one before it, and leaving the haircut calls off any: neither stores anything
    /// more, or completes. A request that the cache answers is no load.
    engine::Routine CacheCharacterAsync(CharacterType type, FinishedCachingCharacter finished,
                                        ChoosingCharacterProgress progress, bool reset = false);
    /// Whether a load has still to complete.
    bool IsLoading() const;
    /// How far that load has come, from 0 to 1.
    float LoadProgress() const;
    /// Delivers in a later frame; a texture without pixels when the picture cannot be had.
    void GetTextureFromPath(const std::string& path, GotTexture gotTexture);
    static std::string FixPath(const std::string& path);
    static void CopyTextureTo(const engine::Texture& from, engine::Texture& to);
    /// The format is ignored.
    static void CopyTextureTo(const engine::Texture& from, engine::Texture& to, engine::PixelFormat format);
    /// Frees the pixels, whoever else still refers to the texture.
    static void ReleaseLoadedTexture(const TexturePtr& texture);

    void DeleteCharacterSkinCache() { DeleteCache(CharacterSkinCaches); }
    void DeleteCharacterWhiskersCache() { DeleteCache(CharacterWhiskersCaches); }
    void DeleteCharacterHairCache() { DeleteCache(CharacterHairCaches); }
    void DeleteHiResFaceCache() { DeleteCache(HiResFaceCaches); }

private:
    struct Load;
    using LoadPtr = std::shared_ptr<Load>;

    engine::Routine RequestTextures(LoadPtr load, CharacterType type);
    engine::Routine RequestSide(LoadPtr load, SideType side, SideInfo info);
    void RequestExpressions(const LoadPtr& load, const SideInfo& front);
    void Request(const LoadPtr& load, const std::string& path, GotTexture store);
    void StoreCut(SideType side, TexturePtr SideTextureInfo::*layer, const TexturePtr& texture);
    void CancelLoad();
    void ForgetCharacter();
    void DeleteCache(SideCache& cache);
    /// Shows nothing, where a material without a texture would show its colour.
    static TexturePtr MakeBlankTexture();

    LoadPtr newestLoad;

    // ---- Tools (CutHairTools.cpp) ----
public:
    std::vector<ToolInfo> Tools;
    Handle<::Vexl_HoldToRaycastSubstep> Vexl_HoldToRaycastSubstep;
    Handle<painting::Vexl_Painter> Vexl_Painter;
    Handle<engine::AudioSource> toolAudioSource;
    Handle<ToggleButton> ShowToolToggle, ToolSoundsToggle;

    ToolType currentToolType{};
    ToolType currentTool{};
    int currentToolSize = 0;
    float currentToolSizePercentOfBiggest = 0;
    bool IsUsingATool = false;
    bool playToolSounds = true;
    bool showToolDuringHaircut = true;

    /// Shows the tool bar in place of the main bar.
    void OpenCutHairMenu();
    /// Closes it again, with its panels and no tool in hand.
    void CloseCutHairMenu();
    /// Puts the tool down.
    void RechooseToolButton();
    /// Opens the wallpaper or the sticker panel for its tool, and closes whichever is not that tool's.
    void ShowPanelOf(std::optional<ToolType> tool);
    void ChooseTool(ToolType type);
    void ChooseToolSize(const ToolInfo& info, int size);
    /// Only while the colouring tool is in hand. The brush keeps its alpha, which carries the strength.
    void ChooseColor(engine::Color color);
    void ToggleToolDuringHaircut();
    void ToggleToolSounds();

private:
    static void ShowRechooseButton(bool shown);
    float BrushSize(ToolType tool) const;
    void ReadToolSettings();
    void ShowToolSettings() const;

    // ---- Strokes and undo (CutHairStrokes.cpp) ----
public:
    /// The ring's slots, as many of the one as of the other. One holds the present state.
    std::vector<TexturePtr> HairUndoTextures, WhiskersUndoTextures;
    int totalUndosAvailable = 0;
    int currentUndoPosition = 0;
    /// The stroke under way has touched the head.
    bool isCuttingHair = false;

    void StartedDrawing();
    void CuttingAt(engine::Vec3 position);
    void FinishedDrawing();
    void SaveUndo();
    void Undo();
    /// `Undo`, for a caller that has no reference to the controller.
    static void HackUndo();

private:
    void MoveUndoPosition(int step);
    void UpdateUndoButton() const;

    // ---- Turning and panning (CutHairView.cpp) ----
public:
    Handle<::HandButton> HandButton;
    /// Fingers move the view instead of cutting.
    bool IsMovingHand = false;
    float TimeSinceLastRotate = 0;
    float DebounceInterval = 0.3f;

    void RotateCharacter(int direction);
    void RotateLeft() { RotateCharacter(-1); }
    void RotateRight() { RotateCharacter(1); }
    /// Turns left, a side at a time, until the front shows.
    void RotateTOFront();
    /// Shows the stickers of `EditorSide` and hides the others.
    void TattoController();

private:
    void LeavePanMode();

    // ---- Expressions (CutHairExpressions.cpp) ----
public:
    bool showingExpression = false;
    /// Seconds of game time.
    double timeOfLastShowExpression = 0;
    float expressionDisplayTime = 0;
    float timeToShowNextExpression = 0;

    void ShowRandomExpression();
    void ShowExpression(int index);
    void HideExpression();

private:
    void ScheduleNextExpression();
    void StepExpressions();

    // ---- Coins (CutHairCoins.cpp) ----
public:
    /// Tells the account backend the stored balance. A failure goes unnoticed.
    void UpdateCoins();

    // ---- Selfies (CutHairSelfie.cpp) ----
public:
    /// Whose hair was last copied.
    CharacterType selfieHairType{};
    /// Interactable once there is a photo.
    Handle<engine::Button> SelfieContinueButton;
    /// The list of styles: its template's address, its parent, the view that scrolls it, and itself.
    std::string SelfieChooseHairContainerAddress;
    ObjectHandle SelfieChooseHairObj;
    Handle<engine::ScrollView> SelfieChooseHairScrollView;
    ObjectHandle SelfieChooseHairContainer;

    /// In the development environment only: takes the photo with the first camera, if there is one.
    void SelfieTakePicture();
    /// Takes a photo from the camera component, or reports why there is none. It is stretched over a square.
    void LoadImageCallback(const std::string& error, const TexturePtr& image);
    void SelfieContinue();
    /// From the hair to the photo, and from the photo to the selection screen.
    void SelfieBack();
    void SelfieChoseHair(CharacterType type);
    /// Gives the selfie back the style of its own record, which the first copied style replaced.
    void SelfieWearOwnHair();
    /// Whether the shown side wears the hair of `type`; for `Selfie`, its own style.
    bool SelfieWearsHairOf(CharacterType type);
    engine::Routine LoadChooseHairContainer();
    void DestroyChooseHairContainer();

private:
    void EnterTakeSelfie();
    void EnterSelfieChooseHair();
    void SetSelfieSkin(const std::string& path);
    engine::Routine CaptureSelfie();
    void StopSelfieCamera();
    void AcceptSelfiePhoto();
    void LoadSelfiePhoto(FinishedChoosingCharacter finished);
    void StepSelfie();
    void FitPhoto();
    void FitHair();

    std::shared_ptr<platform::CameraStream> cameraStream;
    engine::RoutineHandle capture;
    std::shared_ptr<engine::ValueOperation<ObjectHandle>> chooseHairLoad;
    bool loadedSelfieChooseHairContainer = false;
    /// The selfie's own style, side by side, kept from the first copy over it; empty until then.
    std::map<SideType, SideInfo> selfieOwnStyle;

    // ---- One shot (pictures/CutHairShots.cpp) ----
public:
    using SidePictures = std::map<SideType, TexturePtr>;

    TexturePtr BeforePhotoCamTexFront, BeforePhotoCamTexRight, BeforePhotoCamTexBack, BeforePhotoCamTexLeft;
    TexturePtr AfterPhotoCamTexFront, AfterPhotoCamTexRight, AfterPhotoCamTexBack, AfterPhotoCamTexLeft;
    /// Filled from those by `Init`. A shot changes a texture's pixels, never which texture it is.
    SidePictures BeforePhotoCamTex, AfterPhotoCamTex;

    std::shared_ptr<::PlatformTextureTable> PlatformTextureTable;
    std::shared_ptr<ScreenshotTransformerTable> _screenshotTransformerTable;
    /// Whole frames before a shot is read back, on top of the recipe's waits.
    int EndOfFramesToWait = 0;

    Handle<engine::Canvas> _mainCanvas, _backgroundCanvas;
    /// The pictures' background is an image within the mask, which is fitted to the photo camera's frame.
    ObjectHandle _background;
    Handle<engine::LayoutRect> _backgroundImageLayoutRect, _backgroundCanvasMaskTransform;

    ScreenshotTransformer& ActiveTransformer() const;
    void SetDefaultScreenShotBG();
    /// Throws when the platform has no render texture.
    engine::Routine TakePictureAsync(SidePictures dictionary, SideType side);
    engine::Routine TakeShotBeforeCutAsync(SideType side) {
        return TakePictureAsync(BeforePhotoCamTex, side);
    }
    engine::Routine TakeShotAfterCutAsync(SideType side) { return TakePictureAsync(AfterPhotoCamTex, side); }
    /// Shoots side `EditorSide` at once. A failure is logged and leaves the picture as it was.
    void SavePicture(bool before);

private:
    void InitSidePictures();
    ShotStage Stage() const;
    void ResetFraming();
    std::shared_ptr<engine::RenderTexture> SwitchPhotoCameraOn() const;
    /// Returns the part of the world that a picture shows.
    engine::Rect AimPhotoCamera() const;
    void RenderPhoto() const;

    // ---- Series of shots (pictures/CutHairSeries.cpp) ----
public:
    Handle<PhotoShoot> photoShoot;
    bool wasToolSizeHolderActive = false;

    /// One series runs at a time; asking for another meanwhile does nothing. One that fails, or is cut short
    /// by a change of screen, puts the view back.
    engine::Routine TakeShotsBeforeCut();
    /// Ends by opening the result page, where the player may upload.
    engine::Routine TakePicturesAndUpload();
    void TakeScreenshotsBefore();
    void TakePicturesAndUploadStarter();
    void SetupPreScreenshot();
    void SetupPostScreenshot();
    engine::Routine ToolHintMessagePostScreenShot();
    /// Closes the result page.
    void BackToCutHair();

private:
    using Shot = engine::Routine (CutHair::*)(SideType side);

    engine::Routine RunSeries(engine::Routine steps);
    engine::Routine RecoverFromFailure(engine::Routine steps);
    void AbandonSeries();
    void RestoreView();
    void RestoreZoom() const;
    void UnlockView() const;
    engine::Routine PoseAndShoot(Shot shot, SideType side);
    void BeginBeforeShots();
    engine::Routine ShootBefore();
    /// A selfie has no series before the cut, only this one picture, taken unnoticed.
    engine::Routine ShootSelfieBefore();
    void PrepareAfterShots();
    engine::Routine ShootFourSides();
    engine::Routine ShootAfter();

    engine::RoutineHandle series, selfieBeforeShot;
    SideType sideBeforeSeries{};
    float zoomBeforeSeries = 1;
    /// The size of the screen, while a recipe has the view changed.
    std::optional<engine::Vec2i> framedFor;

    // ---- Composites and the logo (pictures/CutHairComposites.cpp) ----
public:
    /// Always the same two objects; each composite reshapes its own.
    TexturePtr BeforeAfterTex, FourSidesTex;
    /// The second is for square pictures.
    TexturePtr LogoTexture, LogoTextureFoursides;

    /// Before on the left and after on the right, 512 pixels high.
    engine::Sprite MakeBeforeAndAfter(SideType sideType);
    /// Front and right above back and left, 768 pixels high.
    engine::Sprite MakeFourSides();
    /// Point-samples the source, which keeps that filter; `filter` is the copy's.
    static TexturePtr ResizeTexture(engine::Texture& texture2D, int newWidth, int newHeight,
                                    engine::FilterMode filter);
    /// At its own size, in the middle of the bottom edge, clipped. The caller applies the texture.
    void AddLogoToTexture(engine::Texture& texture2D) const;

private:
    engine::Vec2i TileSize(SideType side) const;
};
