/*
 * Checks how a shot recipe prepares the camera, canvas and background for a picture and puts them
 * back afterwards. A recipe is filled and initialised, then called before the shot, optionally
 * around each side, and after the shot, each time with a stage that may lack the camera or the
 * custom background. The tests read the scene after each call. The aspect correction and the
 * tables that pick a recipe or a texture are checked on their own.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "pictures/framing/ShotTables.h"
#include "support/engine/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec3 kHome{0, 1, -10}, kMove{0.5f, 2, 0}, kBackMove{0, -3, 0};
constexpr RenderMode kShotMode = RenderMode::WorldSpace, kGameMode = RenderMode::ScreenSpaceCamera;

// The moves pass through a rotation, so positions are compared with a small tolerance instead of
// exactly.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "z";
}

/// A screen of 1600 x 2435, where the camera is lowered by 1.7, with a camera turned a quarter about z so
/// that a move along its own axes shows.
struct Framing : testing::Test {
    // This is the state of normal play, with the backdrop shown and the custom background hidden;
    // the tests expect it back after a shot.
    Framing() {
        camera.GetTransform().SetPosition(kHome);
        camera.GetTransform().localRotation = EulerRotation({0, 0, 90});
        camera.orthographicSize = 2.5f;
        canvas.renderMode = kGameMode;
        backdrop.SetActive(true);
        custom.SetActive(false);
    }

    // The fields are set before Init because Init works from them: it replaces the 1 x 1 size in
    // _rectTarget with the texture's size. Back alone has a move of its own, so other sides show
    // what happens without one.
    template <class Recipe>
    std::shared_ptr<Recipe> Make() {
        auto recipe = std::make_shared<Recipe>();
        recipe->_mainCameraTranslation = kMove;
        recipe->_perPerspectiveTranslations = {{SideType::Back, kBackMove}};
        recipe->_screenshotViewport = {0.1f, 0.2f, 0.5f, 0.6f};
        recipe->_screenshotRenderMode = kShotMode;
        recipe->_gameRenderMode = kGameMode;
        recipe->_screenshotOrthographicSize = 4;
        recipe->_screenshotTextureWidth = 300;
        recipe->_screenshotTextureHeight = 200;
        recipe->_rectTarget = {7, 9, 1, 1};
        recipe->Init();
        return recipe;
    }
    // A null camera or custom background stands for a scene without it. The background's rectangle
    // is passed in either case.
    ShotStage Stage(bool withCamera, bool withBackground) {
        return {withCamera ? &camera : nullptr,     canvas,  nullptr, nullptr, backgroundRect,
                withBackground ? &custom : nullptr, backdrop};
    }
    /// Where a move along the camera's own axes leads from `kHome`.
    Vec3 Moved(Vec3 translation) const {
        return kHome + camera.GetTransform().TransformDirection(translation);
    }

    // Comes first among the members because those below create scene objects or refer to ones
    // already created; keep the order.
    support::Harness harness{{.size = {1600, 2435}}};
    Camera& camera = Scenes::CreateRoot("Camera").Add<Camera>();
    Canvas& canvas = Scenes::CreateRootRect("Canvas").Add<Canvas>();
    SceneObject& custom = canvas.Owner().CreateRect("Custom");
    LayoutRect& backgroundRect = custom.GetRect();
    SceneObject& backdrop = Scenes::CreateRoot("Backdrop");
    const Vec3 kLowered{0, 1.7f, 0};
};

TEST(AspectModifier, LowersTheCameraOnlyOnLargeScreensAndNeverDividesByZero) {
    // The expected values follow (1 + 1 / (2436 - height)) x 0.85: height 2435 gives 2 x 0.85 =
    // 1.7, and 2437 gives 0. At 2436 the divisor would be zero and the answer is 0. Widths up to
    // 1500 and a height of 2000 give 0 as well.
    const struct {
        Vec2i screen;
        float m;
    } cases[]{{{1080, 2400}, 0},
              {{1600, 3200}, (1 - 1.f / 764) * 0.85f},
              {{1440, 3200}, 0},
              {{1600, 2000}, 0},
              {{1500, 3200}, 0},
              {{1600, 2435}, 1.7f},
              {{1600, 2436}, 0},
              {{1600, 2437}, 0},
              {{1600, 2001}, (1 + 1.f / 435) * 0.85f}};
    for (const auto& [screen, m] : cases)
        EXPECT_FLOAT_EQ(ScreenshotTransformer::AspectModifier(screen), m) << screen.x << " x " << screen.y;
}

TEST_F(Framing, InitSizesTheReadBackAndADeviceSizedPictureIsAsWideAsTheScreenBothWays) {
    const auto fixed = Make<BasicScreenshotTransformer>();
    // The corner (7, 9) is kept and only the size is taken from the texture fields.
    EXPECT_EQ(fixed->RectTarget(), (PixelRect{7, 9, 300, 200}));

    // The screen has to change before Init, which reads its width; the height of 2400 plays no
    // part in the square result.
    harness.Resize({1080, 2400});
    auto device = std::make_shared<ControlledScreenshotTransformer>();
    device->_useDeviceScreenSize = true;
    device->Init();
    EXPECT_EQ(device->ScreenshotTextureWidth(), 1080);
    EXPECT_EQ(device->ScreenshotTextureHeight(), 1080);
    EXPECT_EQ(device->RectTarget(), (PixelRect{0, 0, 1080, 1080}));
    EXPECT_EQ(device->FramesToWait(), 1);
}

TEST_F(Framing, TheBasicRecipeMovesTheCameraOnlyWithACustomBackground) {
    const auto recipe = Make<BasicScreenshotTransformer>();
    // Without the custom background the canvas mode changes, but the camera and the backdrop stay
    // as they were.
    recipe->TransformBeforeShot(Stage(true, false));
    EXPECT_EQ(canvas.renderMode, kShotMode);
    ExpectNear(camera.GetTransform().Position(), kHome);
    EXPECT_TRUE(backdrop.IsActiveSelf());

    recipe->TransformBeforeShot(Stage(true, true));
    // The screen's 1.7 is taken off the move before it is turned into the camera's axes: (0.5, 2,
    // 0) becomes (0.5, 0.3, 0).
    ExpectNear(camera.GetTransform().Position(), Moved(kMove - kLowered));
    EXPECT_EQ(camera.orthographicSize, 4);
    // The viewport is square in pixels, since 1600 / 2435 of the height is 1600. The recipe's own
    // _screenshotViewport is not used here.
    EXPECT_EQ(camera.viewport, (Rect{0, 0, 1, 1600.f / 2435}));
    EXPECT_TRUE(custom.IsActiveSelf());
    EXPECT_FALSE(backdrop.IsActiveSelf());
    // Insets are the controlled recipe's alone.
    EXPECT_EQ(backgroundRect.OffsetMin(), Vec2{});

    recipe->TransformAfterShot(Stage(true, true));
    EXPECT_EQ(canvas.renderMode, kGameMode);
    ExpectNear(camera.GetTransform().Position(), kHome);
    EXPECT_EQ(camera.orthographicSize, 2.5f);
    EXPECT_EQ(camera.viewport, (Rect{0, 0, 1, 1}));
    EXPECT_FALSE(custom.IsActiveSelf());
    EXPECT_TRUE(backdrop.IsActiveSelf());
}

TEST_F(Framing, TheControlledRecipeFitsTheBackgroundAndMovesTheCameraWithOrWithoutIt) {
    const auto recipe = Make<ControlledScreenshotTransformer>();
    recipe->TransformBeforeShot(Stage(true, false));
    ExpectNear(camera.GetTransform().Position(), Moved(kMove - kLowered));
    EXPECT_EQ(camera.viewport, (Rect{0.1f, 0.2f, 0.5f, 0.6f}));
    EXPECT_TRUE(backdrop.IsActiveSelf());
    recipe->TransformAfterShot(Stage(true, false));
    ExpectNear(camera.GetTransform().Position(), kHome);

    recipe->TransformBeforeShot(Stage(true, true));
    // The lower offsets are negative and the upper ones positive, so the background reaches past
    // its parent on all four sides, by about 171 in x and 1184 in y.
    EXPECT_NEAR(backgroundRect.OffsetMin().x, -0.10666f * 1600, 0.01f);
    EXPECT_NEAR(backgroundRect.OffsetMax().x, 0.10666f * 1600, 0.01f);
    EXPECT_NEAR(backgroundRect.OffsetMin().y, -0.48638f * 2435, 0.01f);
    EXPECT_NEAR(backgroundRect.OffsetMax().y, 0.48638f * 2435, 0.01f);
    EXPECT_TRUE(custom.IsActiveSelf());
    EXPECT_FALSE(backdrop.IsActiveSelf());

    // Each side's move replaces the main one, and the main one comes back after the shot.
    recipe->TransformBeforePerPerspective(Stage(true, true), SideType::Back);
    // The side's move is measured from the home position and not added to the main one; otherwise
    // the two would pile up.
    ExpectNear(camera.GetTransform().Position(), Moved(kBackMove - kLowered));
    recipe->TransformAfterPerPerspective(Stage(true, true), SideType::Back);
    ExpectNear(camera.GetTransform().Position(), Moved(kMove - kLowered));
    // Left has no entry in the table, so the main move stays in force.
    recipe->TransformBeforePerPerspective(Stage(true, true), SideType::Left);
    ExpectNear(camera.GetTransform().Position(), Moved(kMove - kLowered));

    recipe->TransformAfterShot(Stage(true, true));
    ExpectNear(camera.GetTransform().Position(), kHome);
    EXPECT_EQ(camera.viewport, (Rect{0, 0, 1, 1}));
    EXPECT_FALSE(custom.IsActiveSelf());
    EXPECT_TRUE(backdrop.IsActiveSelf());

    // Without a camera only the canvas changes.
    recipe->TransformBeforeShot(Stage(false, false));
    EXPECT_EQ(canvas.renderMode, kShotMode);
    // No call in the sequence may rely on the camera being there, not even for a side that has its
    // own move.
    recipe->TransformBeforePerPerspective(Stage(false, false), SideType::Back);
    recipe->TransformAfterShot(Stage(false, false));
    EXPECT_EQ(canvas.renderMode, kGameMode);
    ExpectNear(camera.GetTransform().Position(), kHome);
}

TEST(ShotTables, TheFallbackAnswersEveryLookUpButIsNeitherCountedNorListed) {
    const auto own = std::make_shared<BasicScreenshotTransformer>();
    const auto fallback = std::make_shared<ControlledScreenshotTransformer>();
    const ScreenshotTransformerTable table({{CharacterType::Selfie, own}}, fallback);
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(std::ranges::distance(table.Keys()), 1);
    EXPECT_EQ(*table.Keys().begin(), CharacterType::Selfie);
    EXPECT_EQ(table[CharacterType::Selfie], own);
    EXPECT_EQ(table[CharacterType::c13], fallback);
    EXPECT_FALSE(table.ContainsKey(CharacterType::c13));
    ScreenshotTransformerPtr found;
    // TryGetValue succeeds through the fallback although ContainsKey says no, so its result does
    // not tell whether a key has its own entry.
    EXPECT_TRUE(table.TryGetValue(CharacterType::c13, found));
    EXPECT_EQ(found, fallback);

    // Without a fallback a missing key fails the look-up, or throws with the index operator. An
    // entry that holds null still counts as found, so callers have to check the texture too.
    const PlatformTextureTable textures({{RuntimePlatform::Linux, nullptr}});
    RenderTexturePtr target;
    EXPECT_FALSE(textures.TryGetValue(RuntimePlatform::Android, target));
    EXPECT_TRUE(textures.TryGetValue(RuntimePlatform::Linux, target));
    EXPECT_THROW((void)textures[RuntimePlatform::Android], std::out_of_range);
}

} // namespace
