/*
 * Tests how hair that has lost its hold on the scalp is found, taken out of the hair texture and
 * dropped as a piece. The fixture builds a hair layer, a scalp polygon, the detector and the pool
 * of pieces without the rest of the game. A test writes pixels into the texture it shares with the
 * detector, sets the scalp, runs the detection, and then reads that same texture and the pictures
 * of the active pieces. Random hair is checked against a slow, plain labelling, while the other
 * tests use small blocks whose outcome can be counted by hand.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "haircut/characters/CharacterInfo.h"
#include "haircut/falling/HairFalls.h"
#include "haircut/falling/HairParticleSystem.h"
#include "haircut/falling/HairPiece.h"
#include "platform/log/MemoryLog.h"
#include "scenes/HaircutExtras.h"
#include "support/engine/Harness.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

using namespace engine;

namespace {

using Pixels = std::vector<ColorARGB32>;

// Alpha above this is hair that joins up with its neighbours. Alpha of exactly this value only
// gets adopted by hair beside it.
constexpr std::uint8_t kThreshold = 13;

Pixels PixelsOf(const Texture& texture) {
    const auto pixels = texture.RawPixels<ColorARGB32>();
    return {pixels.begin(), pixels.end()};
}

/// The rules, pixel by pixel and with no thought for speed: each pixel's region from 1, or 0 for none.
std::vector<int> PlainRegions(const Pixels& pixels, int width, int height) {
    std::vector<int> regions(pixels.size());
    const auto isHair = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && pixels[x + y * width].a > kThreshold;
    };
    const std::function<void(int, int, int)> flood = [&](int x, int y, int region) {
        // The exchange writes the number and tells whether it was there already, which is what
        // ends the recursion. It cannot overwrite another region, since hair that touches is
        // flooded in one go.
        if (!isHair(x, y) || std::exchange(regions[x + y * width], region) == region)
            return;
        // Four directions only, so hair that meets at a corner stays in separate regions.
        for (const Vec2i& step : {Vec2i{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            flood(x + step.x, y + step.y, region);
    };
    // A region is numbered after its first pixel in reading order, plus 1: in a picture 10 wide,
    // one that begins at x 3, y 2 is number 24.
    for (int i = 0; i < width * height; ++i)
        if (regions[i] == 0)
            flood(i % width, i / width, i + 1);

    // In a second pass, hair hands its region to pixels at the threshold on its left, below it and
    // diagonally between. The first to reach such a pixel wins, and the pixel passes the region on
    // to nobody, so it cannot join two regions.
    for (int i = 0; i < width * height; ++i) {
        if (!isHair(i % width, i / width))
            continue;
        for (const Vec2i& step : {Vec2i{-1, -1}, {-1, 0}, {0, -1}}) {
            const int x = i % width + step.x, y = i / width + step.y;
            if (x >= 0 && y >= 0 && pixels[x + y * width].a >= kThreshold && regions[x + y * width] == 0)
                regions[x + y * width] = regions[i];
        }
    }
    return regions;
}

/// Stretches of hair and of nothing, long and short, with every kind of faint pixel in between.
Pixels RandomHair(std::mt19937& random, int count) {
    // The values 12, 13 and 14 lie just below, on and just above the threshold.
    constexpr std::uint8_t kAlphas[]{0, 0, 0, 0, 0, 1, 12, 13, 13, 14, 128, 255};
    Pixels pixels;
    while (std::ssize(pixels) < count) {
        const std::uint8_t alpha = kAlphas[random() % std::size(kAlphas)];
        // One in four of the transparent stretches still gets a colour, so a pass that tests only
        // alpha and leaves the colour behind is caught.
        const std::uint8_t color = alpha > 0 || random() % 4 == 0 ? 1 + random() % 255 : 0;
        // Mostly runs of one or two pixels; one run in sixteen may be up to 40 long.
        pixels.insert(pixels.end(), 1 + random() % (random() % 16 == 0 ? 40 : 2),
                      {alpha, color, color, color});
    }
    // The last run may overshoot the wanted count.
    pixels.resize(count);
    return pixels;
}

class FallingHair : public testing::Test {
protected:
    FallingHair() {
        const BuildScope building;
        hair = holder.CreateChild("Hair");
        hair->GetTransform().localRotation = EulerRotation({0, 180, 0});
        SceneObject& scalpObject = holder.CreateChild("Scalp");
        scalp = scalpObject.Add<PolygonCollider2D>();
        detector = scalpObject.Add<HairFalls>();
        detector->hair = hair;
        // The detector edits this shared texture in place, so tests see its result through their
        // own pointer.
        detector->HairTex = texture;
        detector->Initialize();
        pieces = scenes::AddHairPieces(Scenes::CreateRoot("Pieces"), Mesh::Quad({-1, -1, 2, 2}));
    }

    // The first frame runs here because the building scope lasts until the end of the constructor.
    void SetUp() override { harness.Step(); }

    void SetHair(const Pixels& pixels, int width, int height) {
        texture->Reinitialize(width, height, PixelFormat::ARGB32);
        std::ranges::copy(pixels, texture->EditPixels<ColorARGB32>().begin());
    }

    void SetHair(Vec2i size, std::initializer_list<PixelRect> blocks) {
        texture->Reinitialize(size.x, size.y, PixelFormat::ARGB32);
        for (const PixelRect& block : blocks)
            for (int i = 0; i < block.width * block.height; ++i)
                texture->SetPixel32(block.x + i % block.width, block.y + i / block.width, {90, 60, 30, 255});
    }

    /// Makes the scalp cover just these pixels.
    void SetScalp(const PixelRect& block) {
        // Turns a pixel's corner into a position on the layer, which runs from minus to plus
        // kLayerHalfSize. The half pixel puts the polygon's edges midway between the positions x /
        // width of neighbouring pixels, so none of these lies on an edge: in a texture 32 wide, a
        // block from 24 begins at 23.5 / 32.
        const auto corner = [&](int x, int y) {
            return ((Vec2{block.x + x, block.y + y} - 0.5f) / Vec2{texture->Size()} * 2.f - 1.f) *
                   kLayerHalfSize;
        };
        scalp->SetPath(0, {corner(0, 0), corner(block.width, 0), corner(block.width, block.height),
                           corner(0, block.height)});
    }

    // Rows 18 and 19 stay empty, which parts the lock of 5 by 18 pixels from the band above. The
    // scalp covers only the band, so the lock's 90 pixels fall. The newest piece is the last in
    // the active list.
    HairPiece& CutALock() {
        SetHair({32, 32}, {{0, 20, 32, 12}, {2, 0, 5, 18}});
        SetScalp({0, 24, 32, 8});
        detector->DetectFallingHairNow();
        return *pieces->ActiveHairPieces.at(pieces->ActiveHairPieces.size() - 1);
    }

    static TexturePtr PictureOf(const HairPiece& piece) {
        return piece.meshRenderer->overrides.Get<TexturePtr>(PropertyId::MainTexture());
    }

    support::Harness harness;
    SceneObject& holder = Scenes::CreateRoot("Holder");
    TexturePtr texture = std::make_shared<Texture>();
    Handle<SceneObject> hair;
    Handle<PolygonCollider2D> scalp;
    Handle<HairFalls> detector;
    Handle<HairParticleSystem> pieces;
};

TEST_F(FallingHair, AgreesWithAPlainReadingOfTheRules) {
    // An uneven scale and a shift show that hair and scalp are compared in a common space,
    // whatever their parent does.
    holder.GetTransform().SetPosition({3, -2, 0});
    holder.GetTransform().localScale = {1.7f, 0.8f, 1};
    // The fixed seed gives the same pictures on every run.
    std::mt19937 random{7};
    int comparedPictures = 0;
    int width = 0, height = 0;

    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        // Several of a size, so that the pieces' textures come round again with old hair in them.
        if (round % 6 == 0) {
            width = 1 + random() % 70;
            height = 1 + random() % 12;
        }
        const Pixels before = RandomHair(random, width * height);
        const std::vector<int> regions = PlainRegions(before, width, height);
        const auto last = std::ranges::find_if(regions.rbegin(), regions.rend(), std::identity{});
        const auto labelled = detector->GetConnectedComponentsNow(before, width, height);
        // This is the index of the last pixel that has a region. With no region at all the search
        // ends at rend, and the result is -1.
        ASSERT_EQ(labelled.last, regions.rend() - last - 1);
        ASSERT_EQ(labelled.count, std::ranges::count_if(regions, std::identity{}));

        // Only below 90 pixels is a region sure to have every pixel sampled.
        if (std::ranges::any_of(regions, [&](int r) { return r && std::ranges::count(regions, r) >= 90; }))
            continue;
        // The scalp starts a quarter of the way across and halfway up, and reaches past the top of
        // the texture.
        const PixelRect rooted{width / 4, height / 2, width / 3 + 1, height};
        // Bare pixels under the scalp put region 0 in this set, which does no harm, as the split
        // below skips pixels without a region.
        std::set<int> attached;
        for (int i = 0; i < width * height; ++i)
            if (!PixelRect{i % width, i / width, 1, 1}.ClippedTo(rooted).IsEmpty())
                attached.insert(regions[i]);
        // Both start out blank, so a faint pixel without a region appears in neither: the
        // detection has to wipe it from the hair without adding it to the piece.
        Pixels kept(before.size()), fallen(before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            if (regions[i] != 0)
                (attached.contains(regions[i]) ? kept : fallen)[i] = before[i];

        // Pieces of earlier rounds would otherwise be counted among this round's.
        pieces->HideAll();
        SetHair(before, width, height);
        SetScalp(rooted);
        detector->DetectFallingHairNow();
        ASSERT_TRUE(PixelsOf(*texture) == kept);
        // One piece at most, however many regions fell. The limit of 30 applies to all pixels with
        // a region, the kept ones included; below it loose hair still leaves the texture, but no
        // piece appears.
        ASSERT_EQ(pieces->ActiveHairPieces.size(), labelled.count >= 30 && fallen != Pixels(before.size()));
        for (const HairPiece* piece : pieces->ActiveHairPieces) {
            ASSERT_TRUE(PixelsOf(*PictureOf(*piece)) == fallen);
            ++comparedPictures;
        }
    }
    // Rounds with large regions or nothing loose compare no picture, so this makes sure that
    // enough of them did.
    EXPECT_GT(comparedPictures, 100);
}

TEST_F(FallingHair, ALargeRegionIsOnlySampled) {
    // 9,000 pixels get a step below 300, so a scalp of 300 in a row is never missed, and one of 1 mostly is.
    const auto timesKept = [&](const PixelRect& rooted) {
        int kept = 0;
        for (int pass = 0; pass < 60; ++pass) {
            // Drawn afresh for each pass, since a pass that misses the scalp erases the whole
            // region.
            SetHair({100, 90}, {{0, 0, 100, 90}});
            SetScalp(rooted);
            detector->DetectFallingHairNow();
            // A region stays or goes as a whole, so one corner pixel speaks for all 9,000.
            kept += texture->GetPixel32(0, 0).a != 0;
        }
        return kept;
    };
    EXPECT_EQ(timesKept({0, 80, 100, 3}), 60);
    EXPECT_LT(timesKept({3, 80, 1, 1}), 10);
}

TEST_F(FallingHair, TheFloatPassDropsTheSameLockButKeepsColours) {
    detector->UseOld = true;
    // The third block is a strand of rows 10 to 19 that touches the band at row 20, so it is held.
    // The second is the loose lock.
    SetHair({32, 32}, {{0, 20, 32, 12}, {2, 0, 5, 18}, {20, 10, 2, 10}});
    texture->SetPixel32(12, 3, {9, 8, 7, 12});
    SetScalp({0, 24, 32, 8});
    detector->DetectFallingHairNow();

    EXPECT_EQ(texture->GetPixel32(20, 10), (Color32{90, 60, 30, 255}));
    // This pass clears only alpha, for the fallen lock as for the faint pixel, whereas the other
    // pass blanks the colour as well.
    EXPECT_EQ(texture->GetPixel32(3, 3), (Color32{90, 60, 30, 0}));
    EXPECT_EQ(texture->GetPixel32(12, 3), (Color32{9, 8, 7, 0}));
    ASSERT_EQ(pieces->ActiveHairPieces.size(), 1u);
    const Pixels picture = PixelsOf(*PictureOf(*pieces->ActiveHairPieces[0]));
    // The picture holds just the lock, 5 * 18 = 90 pixels, at the place it had in the hair.
    EXPECT_EQ(std::ranges::count(picture, 255, &ColorARGB32::a), 90);
    EXPECT_EQ(picture[3 + 3 * 32].a, 255);
    EXPECT_TRUE(harness.Log().Contains("old label final2"));
    EXPECT_TRUE(harness.Log().Contains("Old: 90, colors : 1024"));
}

TEST_F(FallingHair, SkipCutAndAnEmptyLayerChangeNothing) {
    for (const bool useOld : {false, true}) {
        detector->UseOld = useOld;
        // Skipping is off for the empty texture, so it is the missing size that the detection has
        // to cope with.
        detector->SkipCut = false;
        texture->Reinitialize(0, 0);
        detector->DetectFallingHairNow();

        detector->SkipCut = true;
        SetHair({32, 32}, {{2, 0, 5, 18}});
        const Pixels before = PixelsOf(*texture);
        // The revision would also give away a write that puts back the same pixels.
        const auto revision = texture->Revision();
        detector->DetectFallingHairNow();
        EXPECT_TRUE(PixelsOf(*texture) == before);
        EXPECT_EQ(texture->Revision(), revision);
        EXPECT_TRUE(pieces->ActiveHairPieces.empty());
    }
}

TEST_F(FallingHair, TheStrokeBoxIsMeasuredAcrossTheTexture) {
    holder.GetTransform().SetPosition({1, 0, 0});
    holder.GetTransform().localScale = Vec3{2};
    harness.Step();
    detector->StartedDrawing();
    // The holder's shift and scale are undone first: this point is halfway from the centre to the
    // top, or 0.5, 0.75 of the texture, and the next is 0.25, 0.5. The box takes its left and
    // bottom from the second point and its right and top from the first, so neither point is a
    // corner of it.
    detector->CuttingAt({1, kLayerHalfSize, 0});
    detector->CuttingAt({1 - kLayerHalfSize, 0, 0});

    EXPECT_LT(glm::distance(detector->DrawingTopLeft, {0.25f, 0.75f}), 1e-5f);
    EXPECT_LT(glm::distance(detector->DrawingBottomRight, {0.5f, 0.5f}), 1e-5f);
}

TEST_F(FallingHair, APieceStartsOnTheHairHopsFallsAndIsTakenBack) {
    holder.GetTransform().SetPosition({1, 2, 0});
    holder.GetTransform().localScale = {1.5f, 1.5f, 1};
    const HairPiece& piece = CutALock();
    const Transform& transform = piece.GetTransform();
    // The origin alone would match even with a wrong rotation or scale, so a second point is
    // compared.
    for (const Vec3& point : {Vec3{0}, {1, 1, 0}})
        EXPECT_LT(glm::distance(transform.TransformPoint(point), hair->GetTransform().TransformPoint(point)),
                  1e-4f);

    harness.Step();
    // It started at the holder's height of 2, so being above that after one step means it was
    // thrown upwards.
    EXPECT_GT(transform.Position().y, 2);
    // The two waits bracket the piece's life: still active after about 3.8 seconds, taken back by
    // about 4.1.
    harness.Wait(3.8f);
    EXPECT_LT(transform.Position().y, -15);
    EXPECT_TRUE(piece.Owner().IsActive());
    harness.Wait(0.3f);
    EXPECT_FALSE(piece.Owner().IsActive());

    // Pieces are reused in the order they came back, so the others go first and the cut after this
    // loop gets the first piece again.
    for (int i = 1; i < HairParticleSystem::HairPieceSize; ++i)
        CutALock();
    ASSERT_EQ(&CutALock(), &piece);
    EXPECT_GT(piece.rb2D->Velocity().y, 0) << "it must not keep the speed of its last fall";
}

TEST_F(FallingHair, ThePoolGrowsAndHidingCancelsEveryReturn) {
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.push_back(PictureOf(CutALock()));
    // Four pieces fall at once but share three textures: the fourth cut draws over the picture of
    // the first.
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), 3u);
    EXPECT_EQ(pictures[3], pictures[0]);

    pieces->HideAll();
    for (const SceneObject* piece : pieces->Owner().Children())
        EXPECT_FALSE(piece->IsActive());
    // Longer than a piece's life. A return still pending from before HideAll would put its piece
    // in the pool a second time and push the count above 4.
    harness.Wait(5);
    EXPECT_EQ(pieces->AvailableHairPieces.size(), 4u);
}

} // namespace
