/*
 * Checks textures, codecs and cameras by comparing pixels, and drawing by capturing the screen.
 * Many tests start from Quarters, whose four colours betray a flip, a turn or a shift. DrawingTest
 * holds a camera and a screen; its At steps a frame before capturing, so whatever was changed
 * before the call is in the picture. Rows count upward from the bottom, in textures and on the
 * screen alike.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

/// Red at the lower left, green to its right, blue above it.
TexturePtr Quarters(int side, PixelFormat format = PixelFormat::RGBA32) {
    // The side should be even for equal quarters; at 2 each is a single pixel. The upper right one
    // is white.
    auto texture = std::make_shared<Texture>(side, side, format);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            texture->SetPixel32(
                x, y, y < side / 2 ? (x < side / 2 ? kRed : kGreen) : (x < side / 2 ? kBlue : kWhite));
    texture->Apply();
    return texture;
}

/// A screen of 300 x 400 whose camera sees 100 pixels to a world unit.
struct DrawingTest : testing::Test {
    DrawingTest() {
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        // Half the view's height in world units: 400 pixels over 4 units give 100 to a unit.
        camera.orthographicSize = 2;
    }
    // The quad covers x 50 to 250 and y 100 to 300 on the screen, so its quarters meet at (150,
    // 200). With a null texture it is drawn white.
    MeshRenderer& AddQuad(TexturePtr texture) {
        const auto material = std::make_shared<Material>();
        material->SetTexture("_MainTex", std::move(texture));
        return Scenes::CreateRoot("Quad").Add<MeshRenderer>(Mesh::Quad({-1, -1, 2, 2}), material);
    }
    Color32 At(int x, int y) {
        harness.Step();
        return Application::CaptureScreen()->GetPixel32(x, y);
    }

    support::Harness harness{{.size = {300, 400}}};
    Camera& camera = Scenes::CreateRoot("Camera").Add<Camera>();
};

} // namespace

TEST(Texture, FormatsKeepTheirByteOrderAndConvert) {
    // Each row lists the bytes in memory for the colour {1, 2, 3, 4}. RGB24 drops the alpha and
    // Alpha8 keeps nothing else.
    const std::pair<PixelFormat, std::vector<std::uint8_t>> cases[]{{PixelFormat::RGBA32, {1, 2, 3, 4}},
                                                                    {PixelFormat::ARGB32, {4, 1, 2, 3}},
                                                                    {PixelFormat::BGRA32, {3, 2, 1, 4}},
                                                                    {PixelFormat::RGB24, {1, 2, 3}},
                                                                    {PixelFormat::Alpha8, {4}}};
    for (const auto& [format, bytes] : cases) {
        Texture texture(1, 1, format);
        texture.SetPixel32(0, 0, {1, 2, 3, 4});
        EXPECT_THAT(texture.RawPixels(), testing::ElementsAreArray(bytes));
    }

    Texture target(3, 3, PixelFormat::ARGB32);
    // Both rectangles stick out and must be clipped together. Source pixel (x, y) lands on (x + 2,
    // y - 1), so the blue one at (0, 1) reaches (2, 0) and the other three fall outside.
    target.CopyBlock(*Quarters(2), {-5, -5, 100, 100}, {-3, -6});
    EXPECT_EQ(target.GetPixel32(2, 0), kBlue);
    EXPECT_EQ(target.GetPixel32(1, 0), Color32{});
    EXPECT_EQ(target.GetPixel32(2, 1), Color32{});
}

TEST(ImageCodec, PicturesComeBackUprightAndHostileOnesAreRefused) {
    const TexturePtr original = Quarters(32);
    // One odd, partly transparent corner shows that rows aren't flipped and that colour isn't lost
    // to alpha.
    original->SetPixel32(0, 0, {10, 20, 30, 40});
    std::vector<std::uint8_t> png = EncodePng(*original);
    Texture decoded;
    ASSERT_TRUE(DecodeImage(png, decoded));
    EXPECT_EQ(decoded.Format(), PixelFormat::ARGB32);
    // Compared as colours, because the decoded texture has another byte order than the original.
    EXPECT_EQ(decoded.GetPixels32(), original->GetPixels32());

    const std::vector<std::uint8_t> jpg = EncodeJpg(*original, 90);
    ASSERT_TRUE(DecodeImage(jpg, decoded));
    // JPEG is lossy, hence bounds instead of equality. The pixel is the middle of the blue
    // quarter, so this also proves the picture upright.
    EXPECT_GT(decoded.GetPixel32(8, 24).b, 230);
    EXPECT_LT(decoded.GetPixel32(8, 24).r, 25);

    Texture untouched(1, 1);
    // The picture has 32 x 32 = 1024 pixels, just over the 1000 passed here.
    EXPECT_FALSE(DecodeImage(png, untouched, 1000));
    EXPECT_FALSE(DecodeImage(jpg, untouched, 1000));
    EXPECT_FALSE(DecodeImage(std::span(png).first(png.size() / 2), untouched));
    EXPECT_FALSE(DecodeImage({}, untouched));
    // Byte 16 is the highest byte of the PNG header's width, which now claims over two billion
    // pixels. No failed decode may alter the target, so it's still 1 wide.
    png[16] = 0x7F;
    EXPECT_FALSE(DecodeImage(png, untouched));
    EXPECT_EQ(untouched.Width(), 1);
}

TEST(Texture, ShrinkingAveragesWithoutDarkeningAtTransparentPixels) {
    Texture stripes(8, 2);
    for (int x = 0; x < 8; x += 2)
        for (int y = 0; y < 2; ++y)
            stripes.SetPixel32(x, y, kRed);
    // Half the columns are clear. A plain mean would halve the red to about 128; weighting by
    // alpha keeps it at 255, while alpha itself averages 127.5.
    const Color32 mean = Resampled(stripes, 1, 1, FilterMode::Bilinear)->GetPixel32(0, 0);
    EXPECT_EQ(mean.r, 255);
    EXPECT_NEAR(mean.a, 128, 2);
    EXPECT_EQ(Resampled(*Quarters(2), 4, 4, FilterMode::Point)->GetPixels32(), Quarters(4)->GetPixels32());
}

TEST_F(DrawingTest, YPointsUpAndChangesShowOnlyOnceApplied) {
    // The larger texture is drawn from a reduced copy.
    for (const int side : {64, 1024}) {
        const TexturePtr texture = Quarters(side, PixelFormat::ARGB32);
        MeshRenderer& quad = AddQuad(texture);
        EXPECT_EQ(At(100, 150), kRed);
        EXPECT_EQ(At(200, 150), kGreen);
        EXPECT_EQ(At(100, 250), kBlue);

        // Copies a green block into the middle of the blue quarter. On the screen it covers x 75
        // to 125 and y 225 to 275, so (100, 250) changes and (60, 290) doesn't.
        texture->CopyBlock(*Quarters(side), {side / 2, 0, side / 4, side / 4}, {side / 8, side * 5 / 8});
        EXPECT_EQ(At(100, 250), kBlue);
        texture->Apply();
        EXPECT_EQ(At(100, 250), kGreen);
        EXPECT_EQ(At(60, 290), kBlue);
        quad.Owner().Destroy();
    }
}

TEST_F(DrawingTest, ACutEdgeHasNoDarkFringe) {
    camera.backgroundColor = Color::White();
    const auto halfCleared = std::make_shared<Texture>(2, 1);
    // The right pixel stays clear with black beneath. At x 150 the two blend, and unless colour is
    // weighted by alpha a grey line would show on the white background.
    halfCleared->SetPixel32(0, 0, kWhite);
    AddQuad(halfCleared);
    EXPECT_GE(At(150, 200).r, 253);
}

TEST_F(DrawingTest, ACameraRendersOnlyItsLayersIntoItsTarget) {
    AddQuad(Quarters(8)).Owner().layer = 3;
    AddQuad(nullptr);
    auto& photo = Scenes::CreateRoot("Photo").Add<Camera>();
    photo.targetTexture = std::make_shared<RenderTexture>(40, 40);
    photo.cullingMask = 1 << 3;
    photo.orthographicSize = 2;
    photo.Render();

    Texture picture(30, 30);
    RenderTexture::SetActive(photo.targetTexture);
    // At 10 pixels to a unit the quad covers 10 to 30 of the target, so it fills 0 to 20 of the
    // picture. The oversized rectangle is clipped, and (25, 25) shows background.
    RenderTexture::ReadActive({10, 10, 100, 100}, picture);
    EXPECT_EQ(picture.GetPixel32(3, 3), kRed);
    EXPECT_EQ(picture.GetPixel32(3, 16), kBlue);
    EXPECT_EQ(picture.GetPixel32(25, 25), kBlack);
    EXPECT_EQ(At(100, 150), kWhite) << "the screen's camera sees both, the later in front";
}

TEST_F(DrawingTest, RaysPassThroughWhatIsDrawnAtTheirPixel) {
    camera.GetTransform().localRotation = EulerRotation({10, -20, 5});
    // The viewport spans x 30 to 270 and y 80 to 280, with the pixel (70, 130) inside. Its offset
    // and the tilted camera expose a conversion that ignores either.
    camera.viewport = {0.1f, 0.2f, 0.8f, 0.5f};
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(camera.ScreenPointToRay({70, 130}).PointAt(6));
        EXPECT_LT(glm::distance(Vec2{pixel}, {70, 130}), 0.01f);
    }
}

TEST_F(DrawingTest, ImagesFillRadiallySliceAndClip) {
    SceneObject& canvas = Scenes::CreateRootRect("Canvas").Add<Canvas>().Owner();
    SceneObject& frame = canvas.CreateRect("Frame");
    auto& image = frame.CreateRect("Image").Add<Image>();
    image.fillOrigin = FillOrigin::Top;
    // 0.3 of a turn is 108 degrees from the top: (290, 190) lies at about 94 and is filled, (200,
    // 100) at about 153 and isn't.
    image.fillAmount = 0.3f;
    EXPECT_EQ(At(200, 300), kWhite);
    EXPECT_EQ(At(290, 190), kWhite);
    EXPECT_EQ(At(200, 100), kBlack);
    image.fillClockwise = false;
    EXPECT_EQ(At(200, 300), kBlack);
    EXPECT_EQ(At(100, 300), kWhite);

    image.fillAmount = 1;
    image.fit = ImageFit::Sliced;
    // The borders of 20 enclose just the red quarter, which keeps its size in the corner. Green
    // stretches along the bottom and white over the rest.
    image.sprite = {Quarters(40), {}, {20, 20, 0, 0}};
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(60, 10), kGreen);
    EXPECT_EQ(At(60, 60), kWhite);

    frame.Add<ClipRect>().GetRect().Fill({.top = 100});
    // The frame now ends at y 300, while the image reaches 100 beyond it, so the cut at 300 is the
    // clip's doing.
    image.GetRect().Fill({.top = -100});
    EXPECT_EQ(At(150, 295), kWhite);
    EXPECT_EQ(At(150, 305), kBlack);
}
