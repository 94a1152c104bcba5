/*
 * Takes one haircut from the first cut to the saved pictures, then starts a second game on the
 * same folder and compares what its gallery loads with what the first one photographed. The test
 * itself carries over copies of the photos and the sticker's position for these comparisons.
 * Pictures are compared by mean colour difference over blocks, with limits that leave room for
 * small changes, rather than byte by byte. The first game has to save both designs and close
 * before the second opens.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "pictures/gallery/Imageinfo.h"
#include "pictures/gallery/LoadImages.h"
#include "pictures/stickers/SelectSticker.h"
#include "support/TempFolder.h"
#include "support/game/Photographer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace engine;
using support::Photographer;

namespace {

constexpr std::int64_t kFirst = 1, kSecond = 2;

/// The mean of the largest channel difference over a block of `a` and the same-sized block of `b`.
double Difference(const Texture& a, Vec2i fromA, const Texture& b, Vec2i fromB, Vec2i size) {
    // Both blocks must lie within their textures and hold at least one pixel, because the sum is
    // divided by their area.
    double sum = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            sum += support::Distance(a.GetPixel32(fromA.x + x, fromA.y + y),
                                     b.GetPixel32(fromB.x + x, fromB.y + y));
    return sum / (size.x * size.y);
}

/// Pixels of the customer's copper hair in a block.
int Copper(const Texture& picture, Vec2i from, Vec2i size) {
    int count = 0;
    for (int y = from.y; y < from.y + size.y; ++y) {
        for (int x = from.x; x < from.x + size.x; ++x) {
            const Color32 c = picture.GetPixel32(x, y);
            // Strong red, middling green and little blue: 180, 100, 60 counts, while a grey of
            // 180, 180, 180 fails on green.
            count += c.r > 150 && c.g > 50 && c.g < 150 && c.b < 90;
        }
    }
    return count;
}

// Copies the pixels, so that the picture outlives the game and isn't touched by later drawing.
TexturePtr Copy(const TexturePtr& texture) {
    return std::make_shared<Texture>(*texture);
}

TEST(PicturesJourney, CutDecorateShootSaveAndFindBothDesignsAfterARestart) {
    // Declared outside the first game's block, so that the folder and the copies are still there
    // for the second game.
    support::TempFolder folder;
    std::map<SideType, TexturePtr> after;
    TexturePtr before;
    Vec2i stickerPixel;
    {
        Photographer game({.dataFolder = folder.Path()});
        game.Seat(CharacterType::WhiteFemale);
        game.Take("Scissors", 2);
        game.Stroke({0.1f, 0.38f}, {0.9f, 0.38f});
        // Gives the cut hair time to fall out of the picture.
        game.Wait(2);

        // One sticker is dragged above the head, grown and turned with two fingers.
        SceneObject& crown = game.PlaceSticker(2, {0.16f, 0.86f});
        const Vec2 at = game.CenterOf(crown);
        game.Press(at - Vec2{15, 0}, kFirst);
        game.Press(at + Vec2{15, 0}, kSecond);
        game.Step();
        // The fingers go from 30 pixels apart to 40 across and 20 up, about 44.7. That is a growth
        // of roughly 1.49 and a turn of about 27 degrees, well over the limits checked below. Both
        // move before the step, so one frame sees the whole gesture.
        game.MoveTo(at - Vec2{20, 10}, kFirst);
        game.MoveTo(at + Vec2{20, 10}, kSecond);
        game.Step();
        game.Release(at - Vec2{20, 10}, kFirst);
        game.Release(at + Vec2{20, 10}, kSecond);
        game.Step();
        const LayoutRect& rect = crown.GetRect();
        EXPECT_GT(rect.localScale.x, 1.05f);
        EXPECT_GT(EulerAngles(rect.localRotation).z, 10);
        // Another goes into the bin.
        SceneObject& spare = game.PlaceSticker(6);
        game.Drag(game.CenterOf(spare), game.CenterOf(game.Find("Bin")));
        game.Step();
        EXPECT_EQ(SelectSticker::instance->AllTattoo.size(), 2u);
        // The binned sticker leaves an empty entry behind, so the list keeps its length.
        EXPECT_FALSE(SelectSticker::instance->AllTattoo[1]);
        game.SaveFrame("pictures-journey-decorated");

        game.Finish();
        game.SaveFrame("pictures-journey-result");
        CutHair& haircut = game.Haircut();
        for (const TexturePtr& composite : {haircut.BeforeAfterTex, haircut.FourSidesTex})
            EXPECT_TRUE(std::ranges::all_of(composite->GetPixels32(), [](Color32 c) { return c.a == 255; }))
                << "the wallpaper fills every picture";
        before = Copy(haircut.BeforePhotoCamTex.at(SideType::Front));
        for (const SideType side : kSides)
            after[side] = Copy(haircut.AfterPhotoCamTex.at(side));
        // Taken while the camera and the sticker exist, and in the photo camera's pixels, so that
        // the spot can be looked up in the copies later.
        stickerPixel =
            Vec2i{Vec2{game.Pages().PhotoCam->WorldToScreenPoint(crown.GetTransform().Position())}};

        game.Tap("ResultPage/BeforeAndAfter");
        game.Tap("ResultPage/Save");
        game.Wait(1);
        game.Tap("ResultPage/ChooseAgain");
        game.Tap("ResultPage/FourSides");
        game.Tap("ResultPage/Save");
        // Both files must be there before the game closes, as the second game's gallery is
        // expected to show the two of them.
        game.WaitUntil([&] { return support::FileNames(game.DesignsFolder()).size() == 2; });
        game.Tap("ResultPage/ToAlbum");
        game.Step();
        EXPECT_EQ(support::FileNames(game.AlbumFolder()).size(), 1u);
        game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
        game.Leave();
    }

    // The sticker is in the front's picture alone.
    const Vec2i block{16, 16}, corner = stickerPixel - block / 2;
    ASSERT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x + block.x <= 512 && corner.y + block.y <= 512);
    // The spot is above the head, where the pictures otherwise show much the same backdrop, so the
    // front before the cut can stand for the other sides too.
    EXPECT_GT(Difference(*after.at(SideType::Front), corner, *before, corner, block), 40);
    for (const SideType side : {SideType::Right, SideType::Back, SideType::Left})
        EXPECT_LT(Difference(*after.at(side), corner, *before, corner, block), 8) << ToString(side);

    Photographer game({.dataFolder = folder.Path()});
    game.OpenGallery();
    std::vector<const Imageinfo*> items;
    for (SceneObject* child : LoadImages::instance->ImagesParent->Children())
        items.push_back(child->Get<Imageinfo>());
    ASSERT_EQ(items.size(), 2u);
    game.SaveFrame("pictures-journey-gallery");
    const auto pick = [&](bool fourSides) -> const Texture& {
        // Chosen by the flag, so that the order of the items in the gallery doesn't matter.
        const auto item = std::ranges::find(items, fourSides, &Imageinfo::IsFourSide);
        EXPECT_NE(item, items.end());
        return *(*item)->image->sprite.texture;
    };
    const Texture& pair = pick(false);
    const Texture& grid = pick(true);
    ASSERT_EQ(pair.Size(), (Vec2i{1024, 512}));
    ASSERT_EQ(grid.Size(), (Vec2i{768, 768}));

    // Each design can be shared and copied to the album from its item.
    const std::string pairName = std::ranges::find(items, false, &Imageinfo::IsFourSide)[0]->Owner().name;
    game.Tap(pairName + "/ToAlbum");
    game.Step();
    EXPECT_EQ(support::FileNames(game.AlbumFolder()).size(), 2u);
    game.Tap(pairName + "/Share");
    const Image& preview = *game.Find("ShareSheet/Preview").Get<Image>();
    game.WaitUntil([&] { return preview.IsEnabled(); });
    EXPECT_EQ(preview.sprite.texture->Size(), (Vec2i{1024, 512}));
    game.SaveFrame("pictures-journey-share");
    game.Tap("ShareSheet/Back");

    // The before half is the front before the cut; the cut is in the after half only.
    EXPECT_LT(Difference(pair, {0, 0}, *before, {0, 0}, {512, 512}), 10);
    EXPECT_LT(Difference(pair, {512, 0}, *after.at(SideType::Front), {0, 0}, {512, 512}), 10);
    // Only the lower halves are counted, where the cut at 0.38 took hair away.
    EXPECT_GT(Copper(pair, {0, 0}, {512, 256}), Copper(pair, {512, 0}, {512, 256}) + 4000);

    // Each quarter is most like its own side: front and right above, back and left below.
    const std::pair<Vec2i, SideType> places[]{{{0, 384}, SideType::Front},
                                              {{384, 384}, SideType::Right},
                                              {{0, 0}, SideType::Back},
                                              {{384, 0}, SideType::Left}};
    for (const auto& [from, side] : places) {
        const TexturePtr expected = CutHair::ResizeTexture(*after.at(side), 384, 384, FilterMode::Point);
        const double own = Difference(grid, from, *expected, {0, 0}, {384, 384});
        EXPECT_LT(own, 10) << ToString(side);
        for (const auto& [other, otherSide] : places) {
            if (otherSide != side) {
                const TexturePtr wrong =
                    CutHair::ResizeTexture(*after.at(otherSide), 384, 384, FilterMode::Point);
                // Being close to its own side isn't enough, since the sides may resemble each
                // other. Each wrong side must be more than 5 further off, which exposes two
                // swapped quarters.
                EXPECT_GT(Difference(grid, from, *wrong, {0, 0}, {384, 384}), own + 5)
                    << ToString(side) << " against " << ToString(otherSide);
            }
        }
    }
}

} // namespace
