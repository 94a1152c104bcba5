/*
 * Checks that LoadPhoto shrinks a picture to a limit, turns it upright and returns null when it
 * can't read one. MarkedJpg makes a JPEG with one white quarter and a chosen orientation, so where
 * the white ends up reveals the turn or flip applied.
 */
#include "engine/assets/Photo.h"
#include "engine/graphics/ImageCodec.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// 64 x 32 as stored, and black but for its top left quarter.
platform::Bytes MarkedJpg(std::uint8_t orientation) {
    Texture stored{64, 32};
    // Rows count from the bottom, so 16 to 31 are the upper half.
    for (int i = 0; i < 32 * 16; ++i)
        stored.SetPixel(i % 32, 16 + i / 32, Color::White());
    // The Exif block goes in behind the first two bytes, the JPEG start marker, which must stay in
    // front.
    platform::Bytes jpg = EncodeJpg(stored, 95);

    // clang-format off
    const std::uint8_t exif[]{
        0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0,
        'M', 'M', 0, 42, 0, 0, 0, 8,
        0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, orientation, 0, 0, 0, 0, 0, 0};
    // clang-format on
    jpg.insert(jpg.begin() + 2, std::begin(exif), std::end(exif));
    return jpg;
}

TEST(Photo, IsScaledDownAndTurnedUpright) {
    const Vec2i wide{32, 16}, tall{16, 32};
    // The middles of the quarters; a single number fills both coordinates.
    const Vec2 topLeft{0.25f, 0.75f}, topRight{0.75f, 0.75f}, bottomLeft{0.25f}, bottomRight{0.75f, 0.25f};
    const struct {
        std::uint8_t orientation;
        Vec2i size;
        // Values 5 to 8 swap width and height; 0 and 9 are out of range and count as 1.
        Vec2 mark;
    } cases[]{{1, wide, topLeft}, {2, wide, topRight}, {3, wide, bottomRight}, {4, wide, bottomLeft},
              {5, tall, topLeft}, {6, tall, topRight}, {7, tall, bottomRight}, {8, tall, bottomLeft},
              {0, wide, topLeft}, {9, wide, topLeft}};

    const support::TempFolder folder;
    const auto file = folder.Path() / "photo.jpg";
    for (const auto& [orientation, size, mark] : cases) {
        SCOPED_TRACE(int{orientation});
        platform::ReplaceFile(file, MarkedJpg(orientation));
        const TexturePtr photo = LoadPhoto(file, 32);
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->Size(), size);
        // White must show in the marked quarter and in no other; the threshold absorbs JPEG and
        // scaling losses.
        for (const Vec2& quarter : {topLeft, topRight, bottomLeft, bottomRight})
            EXPECT_EQ(photo->SampleBilinear(quarter).g > 0.5f, quarter == mark);
    }
    // A limit above the picture's size must not enlarge it.
    EXPECT_EQ(LoadPhoto(file, 500)->Size(), Vec2i(64, 32));
}

TEST(Photo, WhatIsNoPhotoGivesNothing) {
    const support::TempFolder folder;
    platform::ReplaceFile(folder.Path() / "words.jpg", platform::AsBytes("not a picture"));
    platform::Bytes huge = EncodePng(Texture{1, 1});
    // The second highest bytes of the header's width and height.
    huge[17] = huge[21] = 1;
    // Each side now claims 65537 pixels, over four billion in all, from a tiny file.
    platform::ReplaceFile(folder.Path() / "huge.png", huge);

    for (const char* name : {"words.jpg", "huge.png", "missing.png", "."})
        EXPECT_FALSE(LoadPhoto(folder.Path() / name, 100)) << name;
}

} // namespace
