/*
 * Prepares a haircut page for taking pictures: the recipes that frame a shot, the textures that
 * receive it, the background behind the customer and the overlay that presents the photo shoot.
 * AddShots runs these steps one after another on the page's controller, which keeps handles to the
 * results. The overlay has its own PhotoShoot component, whose window must exist before the footer
 * can be hung below it. The wall round that window is one very wide, hollow rim, so the middle
 * stays open.
 */
#include "engine/assets/Assets.h"
#include "haircut/Wallpapers.h"
#include "pictures/ChoosePhotoToUpload.h"
#include "pictures/PhotoShoot.h"
#include "pictures/framing/ShotTables.h"
#include "scenes/HaircutExtras.h"
#include "scenes/pictures/Studio.h"

namespace scenes {
namespace {

using namespace theme;

/// Half a before-and-after picture, so that that one is not resampled at all.
constexpr int kSidePictureSize = 512;
/// Far enough back for the photo camera's whole frame to fit across any screen.
constexpr float kShootCameraSize = 5.2f;
constexpr float kShootCameraLift = 0.05f;
/// The background overlaps the frame by a hair, in screens, so that no edge pixel is left half covered.
constexpr float kBackgroundBleed = -0.002f;

constexpr float kWindowRadius = 6, kWindowBorder = 10;
/// From the window to beyond every corner of the screen.
constexpr float kWallWidth = 640;
constexpr float kCaptionHeight = 54, kThumbnailSize = 84;

/// The canvas stays where it is while the main camera steps back from it.
template <class Recipe>
ScreenshotTransformerPtr MakeRecipe() {
    auto recipe = std::make_shared<Recipe>();
    recipe->_screenshotTextureWidth = recipe->_screenshotTextureHeight = kSidePictureSize;
    recipe->_screenshotRenderMode = RenderMode::WorldSpace;
    recipe->_gameRenderMode = RenderMode::ScreenSpaceCamera;
    recipe->_screenshotOrthographicSize = kShootCameraSize;
    recipe->_gameOrthographicSize = kMainCameraSize;
    // Both cameras get the same viewport, whatever the recipe's class set for the shot.
    recipe->_screenshotViewport = recipe->_gameViewport;
    recipe->_mainCameraTranslation = {0, kShootCameraLift, 0};
    recipe->_customBackgroundWidthModifier = recipe->_customBackgroundHeightModifier = kBackgroundBleed;
    return recipe;
}

void AddTables(CutHair& haircut) {
    // Selfies have the one entry of their own; the controlled recipe is passed beside the entries
    // and not under a character type.
    haircut._screenshotTransformerTable = std::make_shared<ScreenshotTransformerTable>(
        ScreenshotTransformerTable::Entries{
            {CharacterType::Selfie, MakeRecipe<BasicScreenshotTransformer>()}},
        MakeRecipe<ControlledScreenshotTransformer>());

    // The three platforms share this one target, so there is a single texture to pay for, and a
    // change to it shows under each key.
    const auto target = std::make_shared<RenderTexture>(kSidePictureSize, kSidePictureSize);
    haircut.PlatformTextureTable = std::make_shared<PlatformTextureTable>(
        PlatformTextureTable::Entries{{RuntimePlatform::Linux, target},
                                      {RuntimePlatform::Android, target},
                                      {RuntimePlatform::IPhone, target}});
}

void AddTextures(CutHair& haircut) {
    // Each of the ten members gets a texture of its own. Sharing one would let a later shot
    // overwrite an earlier one.
    for (TexturePtr* texture :
         {&haircut.BeforePhotoCamTexFront, &haircut.BeforePhotoCamTexRight, &haircut.BeforePhotoCamTexBack,
          &haircut.BeforePhotoCamTexLeft, &haircut.AfterPhotoCamTexFront, &haircut.AfterPhotoCamTexRight,
          &haircut.AfterPhotoCamTexBack, &haircut.AfterPhotoCamTexLeft, &haircut.BeforeAfterTex,
          &haircut.FourSidesTex})
        *texture = std::make_shared<Texture>();
    haircut.LogoTexture = Assets::GetTexture("logo/wide.png");
    haircut.LogoTextureFoursides = Assets::GetTexture("logo/square.png");
}

void AddBackground(MainScene& scene, const HaircutPage& page) {
    CutHair& haircut = page.controller;
    haircut._mainCanvas = scene.mainCanvas;
    haircut._backgroundCanvas = scene.backdropCanvas;

    SceneObject& mask = page.behindCustomer.CreateRect("PhotoFrame");
    // The frame starts at the centre with no size; the controller reaches it through this handle.
    haircut._backgroundCanvasMaskTransform = mask.GetRect().Place(anchor::kCenter, {}, {});
    SceneObject& background = mask.CreateRect("ShotBackground");
    background.Add<Image>().fit = ImageFit::Cover;
    background.SetActive(false);
    haircut._backgroundImageLayoutRect = background.GetRect();
    // Both holders point at the same object, so a background changed through one is changed for
    // the other.
    haircut._background = page.wallpaperToPictures->Background = background;
}

/// A rim of that width round the outside of the window.
ProceduralImage& AddRim(SceneObject& window, std::string name, Color color, float width) {
    // The radius grows with the width to keep the corners concentric. A rim of 10 has an outer
    // radius of 6 + 10 = 16, and its border runs inward by 10, back to the window's own radius of
    // 6.
    ProceduralImage& rim = AddPanel(window, std::move(name), color, kWindowRadius + width);
    rim.borderWidth = width;
    rim.GetRect().Fill(Insets::All(-width));
    return rim;
}

void AddWindow(SceneObject& area, PhotoShoot& shoot) {
    SceneObject& window = area.CreateRect("Window");
    shoot.window = window.GetRect().Place(anchor::kCenter, {0, 60}, Vec2(420));
    shoot.print = window.CreateRect("Print").Add<Image>();
    shoot.flash = window.CreateRect("Flash").Add<Image>();
    // A little inside the frame, whose last pixel may not be covered.
    SceneObject& opening = window.CreateRect("Opening");
    opening.GetRect().Fill(Insets::All(1));
    // The opening is 420 - 2 = 418 wide, so the wall begins 209 from the window's centre and ends
    // at 209 + 640 = 849.
    AddRim(opening, "Wall", studio::kTop, kWallWidth).gradientTo = studio::kBottom;
    // Goes into the area and not the window, because the specks are placed by fractions of their
    // parent.
    studio::AddConfetti(area);
    SceneObject& mount = window.CreateRect("Mount");
    // One unit further in than the wall's opening: the border runs from 208 to 218 from the centre
    // and so covers the wall's inner edge at 209.
    mount.GetRect().Fill(Insets::All(2));
    AddRim(mount, "Border", kCream, kWindowBorder);
}

PhotoShoot::Slot AddSlot(SceneObject& strip, SideType side) {
    SceneObject& slot = strip.CreateRect(std::string(ToString(side)) + "Shot");
    slot.GetRect().sizeDelta.x = kThumbnailSize;
    ProceduralImage& mark = AddPanel(slot, "Mark", kGold, kControlRadius + kTiny);
    mark.borderWidth = 3;
    // The mark stands kTiny + 1 outside the slot and its border is 3 wide, which leaves a gap of
    // kTiny - 2 round the thumbnail.
    mark.GetRect().Fill(Insets::All(-kTiny - 1));
    AddPanel(slot, "Well", kCream.WithAlpha(0.14f));
    AddIcon(slot, "photo_camera", 32, kCream.WithAlpha(0.45f));
    return {AddPanel(slot, "Thumbnail", kWhite), mark.Owner()};
}

/// The caption and the strip hang below the window.
void AddFooter(PhotoShoot& shoot) {
    SceneObject& footer = shoot.window->Owner().CreateRect("Footer");
    constexpr float kHeight = kCaptionHeight + kSmall + kThumbnailSize;
    // The offset is the footer's own height plus the gap, so its top edge ends up kMedium below
    // the window.
    footer.GetRect().AlongBottom(kHeight, -kHeight - kMedium);
    shoot.caption = AddLabel(footer, "ShootCaption", "", kPageTitle.Sized(36));
    shoot.caption->GetRect().AlongTop(kCaptionHeight);
    shoot.captions = {{PhotoShoot::Kind::Before, "First, the before photos"},
                      {PhotoShoot::Kind::After, "Show off the new look!"},
                      {PhotoShoot::Kind::Selfie, "Looking good!"}};
    shoot.developingCaption = "Looking good!";

    // The row's height of 0 is only a placeholder, as AlongBottom sets the real one next.
    shoot.strip = AddRow(footer, "Strip", 0, kMedium).Owner();
    shoot.strip->GetRect().AlongBottom(kThumbnailSize);
    for (const SideType side : kSides)
        shoot.slots[side] = AddSlot(*shoot.strip, side);
}

PhotoShoot& AddPhotoShoot() {
    SceneObject& overlay = AddOverlay("PhotoShootOverlay", sorting::kPhotoShoot);
    auto& shoot = overlay.Add<PhotoShoot>();
    shoot.studio = AddScrim(overlay, "Studio");
    // The wall does the covering here. A tinted scrim would also colour what is seen through the
    // window's opening.
    shoot.studio->Get<Image>()->color = Color::Clear();
    shoot.studio->SetActive(false);
    AddWindow(AddScaledArea(*shoot.studio), shoot);
    AddFooter(shoot);

    // The veil belongs to the overlay and not to the studio, so it can be shown while the studio
    // is inactive. It starts fully transparent, in the colour halfway down the wall.
    shoot.veil = overlay.CreateRect("Veil").Add<Image>();
    shoot.veil->color = Mix(studio::kTop, studio::kBottom, 0.5f).WithAlpha(0);
    return shoot;
}

} // namespace

void AddShots(MainScene& scene, const HaircutPage& page) {
    CutHair& haircut = page.controller;
    AddTables(haircut);
    AddTextures(haircut);
    AddBackground(scene, page);
    haircut.photoShoot = AddPhotoShoot();
    AddClickBehaviour<Picture>(*haircut.PictureButton);
}

} // namespace scenes
