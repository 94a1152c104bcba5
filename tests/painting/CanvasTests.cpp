/*
 * Checks how coordinates become pixels, which textures a canvas accepts, how a slot gets its
 * texture, and when stamps are uploaded, saved or undone. What needs objects, frames or a log
 * builds walls through PaintingScene and moves time with its harness. A stamp changes pixels
 * first, which AlphaAt reads; the upload is a later step, seen through HasUnappliedChanges and
 * Revision.
 */
#include "PaintingScene.h"

#include "painting/Vexl_Helper.h"
#include "painting/canvas/Vexl_UndoState.h"
#include "platform/settings/StoredSettings.h"

namespace painting {
namespace {

using namespace engine;

TEST(Canvas, CoordinatesWrapAndRoundToEven) {
    // The vertical part is the same throughout: 0.5 * 2 + 0.25 = 1.25 wraps to 0.25, and 0.25 * 64
    // = 16. Horizontally, -0.25 wraps to 0.75 and gives 384, halves go to the even neighbour, and
    // 0.9999, or 511.95 pixels, must stay at 511 because 512 is outside the texture.
    const std::pair<float, float> cases[] = {{0.5f, 256},   {1, 0},          {0.9999f, 511},
                                             {-0.25f, 384}, {2.5f / 512, 2}, {3.5f / 512, 4}};
    for (const auto& [u, pixel] : cases)
        EXPECT_EQ(Vexl_Helper::CalculatePixelFromCoord({u, 0.5f}, {1, 2}, {0, 0.25f}, 512, 64),
                  Vec2(pixel, 16))
            << u;
}

TEST(Canvas, TakesOnlyTexturesThatItCanPaint) {
    Vexl_Canvas canvas;
    const auto texture = Filled(4, Color::White(), PixelFormat::RGB24);
    const auto packed = std::make_shared<Texture>(4, 4, PixelFormat::RGB565);
    packed->name = "Sky";
    canvas.SetTexture(texture);
    EXPECT_THAT([&] { canvas.SetTexture(packed); },
                testing::ThrowsMessage<std::exception>("Trying to set a non-writable texture Sky"));
    EXPECT_EQ(canvas.Texture, texture);

    // A tiling of zero on one axis makes Paint return false and leaves Dirty unset, so nothing is
    // queued for upload.
    canvas.SetTexture(texture, {0, 1});
    EXPECT_FALSE(canvas.Paint({}, Vec2{0.5f}));
    EXPECT_FALSE(canvas.Dirty);
}

using Slots = PaintingScene;

TEST_F(Slots, ACanvasFollowsTheMaterialsMapping) {
    const Wall wall = AddWall(0);
    wall.renderer.materials[0]->SetTextureMapping("_MainTex", {0.5f, 1}, {0, 0.25f});
    Vexl_Canvas canvas;
    canvas.SetTexture(&wall.object, 0, "_MainTex");
    EXPECT_TRUE(canvas.Paint(Eraser(), Vec2{0.5f}));
    // The mapping turns 0.5, 0.5 into 0.5 * 0.5 = 0.25 and 0.5 + 0.25 = 0.75, which is pixel 8, 24
    // of 32, the point -0.5, 0.5 of the square.
    EXPECT_EQ(wall.AlphaAt({-0.5f, 0.5f}), 0);
    canvas.SetTexture(&wall.object, 1, "_MainTex");
    EXPECT_FALSE(canvas.IsReady());
}

TEST_F(Slots, PrepareLoadsCreatesOrCopiesAndSaysWhatIsMissing) {
    // These sides differ from each other and from kSide, so the width alone tells whether a
    // texture is absent, loaded, created or the wall's own size.
    constexpr int kNone = 0, kSaved = 3, kCreated = 5;
    Vexl_Helper::SaveTexture(Filled(kSaved, Color::White()).get(), "saved");
    platform::Get<platform::StoredSettings>().SetString("broken", "bm8gcGljdHVyZQ==");

    struct Case {
        bool duplicate, hasTexture;
        // A createSide of -1 turns creation off, while 0 leaves it on with a size that cannot be
        // created.
        int materialIndex, createSide;
        std::string saveName;
        int side;
        std::string message;
    };
    const Case cases[] = {
        {false, true, 0, -1, "", kSide, ""},
        {false, true, 0, kCreated, "saved", kSaved, ""},
        {false, true, 0, kCreated, "broken", kCreated, ""},
        {false, true, 0, -1, "broken", kSide, "Failed to load texture for material"},
        {false, false, 0, 0, "", kNone, "Failed to create texture for material"},
        {false, true, 1, -1, "", kNone, "Can't create paintable texture because there is no material"},
        {true, true, 0, -1, "", kSide, ""},
        {true, true, 0, kCreated, "saved", kSaved, ""},
        {true, false, 0, kCreated, "absent", kCreated, ""},
        {true, true, 0, kCreated, "", kCreated, "There is already a texture in this texture slot"},
        {true, false, 0, -1, "", kNone, "Failed to initilize texture"},
        {true, true, -1, -1, "", kNone, "Failed to duplicate material"}};

    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        harness.Log().Clear();
        const Wall wall = AddWall(0);
        const MaterialPtr shared = wall.renderer.materials[0];
        shared->SetTexture("_MainTex", c.hasTexture ? wall.texture : nullptr);
        Vexl_PaintableTexture slot;
        slot.DuplicateOnAwake = c.duplicate;
        slot.MaterialTexture.Index = c.materialIndex;
        slot.CreateOnAwake = c.createSide >= 0;
        slot.CreateWidth = slot.CreateHeight = c.createSide;
        slot.CreateKeyword = "PAINTED";
        slot.SaveName = c.saveName;
        slot.Prepare(wall.object);

        const TexturePtr painted = slot.Canvas()->Texture;
        EXPECT_EQ(painted ? painted->Width() : kNone, c.side);
        EXPECT_TRUE(!painted || painted->GetPixel(1, 1) == Color::White());
        EXPECT_EQ(wall.renderer.materials[0]->keywords.contains("PAINTED"), c.side == kCreated);
        // A message need not mean failure: the row with a texture already in its slot logs a line
        // and still ends with a created one.
        EXPECT_EQ(harness.Log().Lines().size(), c.message.empty() ? 0u : 1u);
        EXPECT_TRUE(c.message.empty() || harness.Log().Contains(c.message));
        if (c.duplicate && c.hasTexture) {
            EXPECT_NE(painted, wall.texture);
            EXPECT_EQ(shared->GetTexture(), wall.texture);
        }
    }
}

TEST_F(Slots, APictureOutlivesItsPaintable) {
    const Wall first = AddWall(0);
    first.paintable.Textures[0].SaveName = "mural";
    first.paintable.Paint(Eraser(), Vec2{0.25f, 0.75f});
    first.object.Destroy();
    harness.Step();

    // The object is gone by now. The stamp made the picture differ from plain white, so equal
    // pixels show that it was stored.
    const TexturePtr loaded = Vexl_Helper::LoadTexture(nullptr, "mural");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPixels32(), first.texture->GetPixels32());
}

TEST_F(Slots, AStampReachesTheGroupsOfItsMaskAtTheirOwnCoordinates) {
    const Wall wall = AddWall(0);
    for (const Vec2& uv : wall.renderer.mesh->uv)
        wall.renderer.mesh->uv2.push_back(1.f - uv);
    wall.renderer.mesh = std::make_shared<Mesh>(*wall.renderer.mesh);
    wall.paintable.UpdateTree();
    const Wall second{wall.object, wall.renderer, wall.paintable, Filled(kSide, Color::White())};
    wall.renderer.materials[0]->SetTexture("_Second", second.texture);
    Vexl_PaintableTexture& slot = wall.paintable.AddTexture();
    slot.MaterialTexture.Name = "_Second";
    // Groups wrap at 32: 33 becomes bit 1, which is the mask 0b10 below.
    slot.Group = 33;
    slot.Coord = Vexl_CoordType::UV2;
    wall.paintable.UpdateTextures();

    Vexl_Paintable::ScenePaintNearest(Eraser(), {0.5f, 0.25f, 0}, 1, kAllLayers, 0b10);
    // The second coordinates are the first turned round: the point 0.5, 0.25 has UV 0.75, 0.625,
    // so its UV2 is 0.25, 0.375, which lies at -0.5, -0.25.
    EXPECT_EQ(second.AlphaAt({-0.5f, -0.25f}), 0);
    EXPECT_FALSE(wall.texture->HasUnappliedChanges());

    wall.paintable.PaintNearest(Eraser(), {-0.5f, 0.5f, 0}, 1);
    EXPECT_EQ(wall.AlphaAt({-0.5f, 0.5f}), 0);
    EXPECT_EQ(second.AlphaAt({0.5f, -0.5f}), 0);
}

TEST_F(Slots, StampsAreUploadedTogetherAtTheInterval) {
    const Wall wall = AddWall(0);
    wall.paintable.ApplyInterval = 0.5f;
    const auto revision = wall.texture->Revision();
    harness.Step();
    wall.paintable.Paint(Eraser(), Vec2{0.2f});
    wall.paintable.Paint(Eraser(), Vec2{0.7f});
    harness.Wait(0.3f);
    EXPECT_EQ(wall.texture->Revision(), revision);
    // Two seconds span several intervals, yet the revision rises by one: both stamps share an
    // upload, and intervals without changes make none.
    harness.Wait(2);
    EXPECT_EQ(wall.texture->Revision(), revision + 1);
}

TEST_F(Slots, UndoRestoresSizeAndPixelsWhileTheTextureExists) {
    TexturePtr texture = Filled(4, Color::Hex(0x336699, 0.4f));
    const auto pixels = texture->GetPixels32();
    const Vexl_UndoState state(texture);
    texture->Reinitialize(2, 9);
    state.Perform();
    EXPECT_EQ(texture->Size(), Vec2i(4, 4));
    EXPECT_EQ(texture->GetPixels32(), pixels);
    EXPECT_FALSE(texture->HasUnappliedChanges());

    // Drops the last owner, so the state must not keep the texture alive itself; Perform then only
    // logs.
    texture = nullptr;
    state.Perform();
    EXPECT_THAT(harness.Log().Messages(platform::LogLevel::Info),
                testing::IsSupersetOf({"Perform Undo", "Can't perform undo"}));
}

} // namespace
} // namespace painting
