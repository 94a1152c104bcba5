/*
 * Checks the pictures that are put together from the side shots: the logo at the bottom edge, the
 * before-and-after pair, the grid of four sides and the resizing beneath them. Sources are filled
 * with flat or numbered colours, so that a single pixel read from the result tells which source,
 * row and column it came from. Row 0 is the bottom row throughout.
 */
#include "support/game/Photographer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color32 kPaper{200, 200, 200, 255};

TexturePtr Plain(int width, int height, Color32 color) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->Fill(ToColor(color));
    return texture;
}

/// Opaque, with each row's number in red and each column's number (mod 256) in green.
TexturePtr Numbered(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y,
                                {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x % 256), 9, 255});
    return texture;
}

/// The logos are replaced by plain ones, which tell each other apart by colour.
struct Composites : testing::Test {
    // The plain logos are set after Init, so that they are the ones in place when a test runs.
    Composites() {
        haircut.Init();
        haircut.LogoTexture = Plain(200, 60, kWide);
        haircut.LogoTextureFoursides = Plain(100, 40, kSquare);
    }
    void FillSides(int side) {
        // Red tells before (10) from after (250) and blue holds the side's number, so a mixed-up
        // picture shows in one pixel.
        for (const SideType type : kSides) {
            const auto index = static_cast<std::uint8_t>(type);
            haircut.BeforePhotoCamTex.at(type)->Reinitialize(side, side);
            haircut.BeforePhotoCamTex.at(type)->Fill(ToColor(Color32{10, 0, index, 255}));
            haircut.AfterPhotoCamTex.at(type)->Reinitialize(side, side);
            haircut.AfterPhotoCamTex.at(type)->Fill(ToColor(Color32{250, 0, index, 255}));
        }
    }

    static constexpr Color32 kWide{255, 0, 0, 255}, kSquare{0, 0, 255, 255};
    // Must stay above the reference below, which is taken from it while the members are
    // initialised in order.
    support::Photographer game;
    CutHair& haircut = game.Haircut();
};

TEST_F(Composites, TheLogoForSquarePicturesIsChosenWithinFourPixels) {
    // Width and height may differ by 4 and still count as square: 768 x 772 takes the square logo,
    // 768 x 773 the wide one.
    const struct {
        Vec2i size;
        Color32 logo;
    } cases[]{{{1024, 512}, kWide}, {{768, 768}, kSquare}, {{768, 772}, kSquare}, {{768, 773}, kWide}};
    for (const auto& [size, logo] : cases) {
        const TexturePtr picture = Plain(size.x, size.y, kPaper);
        haircut.AddLogoToTexture(*picture);
        EXPECT_EQ(picture->GetPixel32(size.x / 2, 0), logo) << size.x << " x " << size.y;
    }
}

TEST_F(Composites, TheLogoSitsCentredOnTheBottomEdgeWithItsLowestRowsCutOff) {
    haircut.LogoTexture = Numbered(200, 60);
    const TexturePtr picture = Plain(1024, 512, kPaper);
    haircut.AddLogoToTexture(*picture);
    // A logo 200 wide starts at (1024 - 200) / 2 = 412 and ends at 611. Its rows 0 to 4 are cut
    // off, so row 5 lies at the bottom and row 59 at 54, which leaves row 55 as paper.
    EXPECT_EQ(picture->GetPixel32(412, 0), (Color32{5, 0, 9, 255}));
    EXPECT_EQ(picture->GetPixel32(611, 54), (Color32{59, 199, 9, 255}));
    for (const Vec2i& outside : {Vec2i{411, 0}, Vec2i{612, 0}, Vec2i{500, 55}})
        EXPECT_EQ(picture->GetPixel32(outside.x, outside.y), kPaper) << outside.x << ", " << outside.y;

    // Square pictures lose 15 rows.
    haircut.LogoTextureFoursides = Numbered(100, 40);
    const TexturePtr square = Plain(768, 768, kPaper);
    haircut.AddLogoToTexture(*square);
    // Here the start is (768 - 100) / 2 = 334, and the 40 - 15 = 25 remaining rows fill 0 to 24.
    EXPECT_EQ(square->GetPixel32(334, 0), (Color32{15, 0, 9, 255}));
    EXPECT_EQ(square->GetPixel32(334, 25), kPaper);
}

TEST_F(Composites, TheLogosAlphaMixesAndAnOversizedLogoIsClipped) {
    auto logo = std::make_shared<Texture>(200, 60);
    logo->Fill(Color::Clear());
    // Row 5 is the first that survives the cut, so these three pixels land on the picture's bottom
    // row from 412 on.
    logo->SetPixel32(0, 5, {0, 0, 0, 0});
    logo->SetPixel32(1, 5, {100, 0, 0, 255});
    logo->SetPixel32(2, 5, {0, 0, 0, 128});
    haircut.LogoTexture = logo;
    const TexturePtr picture = Plain(1024, 512, {200, 200, 200, 100});
    haircut.AddLogoToTexture(*picture);
    EXPECT_EQ(picture->GetPixel32(412, 0), (Color32{200, 200, 200, 100}));
    EXPECT_EQ(picture->GetPixel32(413, 0), (Color32{100, 0, 0, 255}));
    // An alpha of 128 is about half: 200 becomes 100, and the picture's own alpha is mixed in the
    // same way, 128 x 0.5 + 100 x 0.5 = 114. One step of rounding is allowed.
    EXPECT_LE(support::Distance(picture->GetPixel32(414, 0), {100, 100, 100, 114}), 1);

    // Wider than the picture and taller than it: only the part over the picture is written.
    haircut.LogoTexture = Numbered(300, 100);
    const TexturePtr narrow = Plain(100, 20, kPaper);
    haircut.AddLogoToTexture(*narrow);
    // The start is (100 - 300) / 2 = -100, so the picture's first column shows logo column 100 and
    // its last one column 199.
    EXPECT_EQ(narrow->GetPixel32(0, 0), (Color32{5, 100, 9, 255}));
    EXPECT_EQ(narrow->GetPixel32(99, 19), (Color32{24, 199, 9, 255}));

    // A logo that would shrink to nothing, or no picture at all, leaves the picture as it is.
    const TexturePtr tiny = Plain(2, 2, kPaper);
    haircut.AddLogoToTexture(*tiny);
    EXPECT_EQ(tiny->GetPixel32(1, 0), kPaper);
    Texture none;
    haircut.AddLogoToTexture(none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(Composites, BothPicturesHaveTheirSizesAndEverySideItsPlace) {
    // 512 fills half of the pair as it is, while 300 has to be scaled; the results must have the
    // same size either way.
    for (const int side : {512, 300}) {
        FillSides(side);
        const Sprite pair = haircut.MakeBeforeAndAfter(SideType::Back);
        const Texture& joined = *haircut.BeforeAfterTex;
        ASSERT_EQ(pair.texture, haircut.BeforeAfterTex);
        ASSERT_EQ(joined.Size(), (Vec2i{1024, 512})) << side;
        EXPECT_EQ(joined.GetPixel32(10, 10), (Color32{10, 0, 2, 255}));
        EXPECT_EQ(joined.GetPixel32(1013, 500), (Color32{250, 0, 2, 255}));
        EXPECT_EQ(joined.filter, FilterMode::Point);

        haircut.MakeFourSides();
        const Texture& grid = *haircut.FourSidesTex;
        ASSERT_EQ(grid.Size(), (Vec2i{768, 768})) << side;
        // The grid holds the after pictures alone. A high y is the top, so Front and Right lie
        // above Back and Left.
        const std::pair<Vec2i, SideType> places[]{{{100, 700}, SideType::Front},
                                                  {{700, 700}, SideType::Right},
                                                  {{100, 100}, SideType::Back},
                                                  {{700, 100}, SideType::Left}};
        for (const auto& [at, type] : places)
            EXPECT_EQ(grid.GetPixel32(at.x, at.y), (Color32{250, 0, static_cast<std::uint8_t>(type), 255}))
                << ToString(type) << " at " << side;
    }
}

TEST_F(Composites, ASidePictureOfAnotherSizeIsScaledIntoItsPlace) {
    FillSides(512);
    haircut.AfterPhotoCamTex.at(SideType::Left)->Reinitialize(100, 900);
    haircut.AfterPhotoCamTex.at(SideType::Left)->Fill(ToColor(Color32{1, 2, 3, 255}));
    haircut.BeforePhotoCamTex.at(SideType::Front)->Reinitialize(40, 40);
    haircut.BeforePhotoCamTex.at(SideType::Front)->Fill(ToColor(Color32{4, 5, 6, 255}));

    haircut.MakeFourSides();
    // The outermost corner is read because a picture that was copied without scaling, or placed
    // wrongly, would miss it.
    EXPECT_EQ(haircut.FourSidesTex->GetPixel32(767, 0), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(haircut.FourSidesTex->GetPixel32(0, 767), (Color32{250, 0, 0, 255}));

    haircut.MakeBeforeAndAfter(SideType::Front);
    EXPECT_EQ(haircut.BeforeAfterTex->Size(), (Vec2i{1024, 512}));
    // The 40 x 40 before picture has to fill the left half, while the after picture of the same
    // side stays untouched on the right.
    EXPECT_EQ(haircut.BeforeAfterTex->GetPixel32(0, 0), (Color32{4, 5, 6, 255}));
    EXPECT_EQ(haircut.BeforeAfterTex->GetPixel32(1023, 511), (Color32{250, 0, 0, 255}));
}

TEST_F(Composites, AResizedCopyHasTheAskedFilterAndLeavesItsSourceAlone) {
    const TexturePtr source = Numbered(40, 20);
    source->filter = FilterMode::Bilinear;
    const TexturePtr copy = CutHair::ResizeTexture(*source, 80, 10, FilterMode::Bilinear);
    EXPECT_EQ(copy->Size(), (Vec2i{80, 10}));
    EXPECT_EQ(copy->filter, FilterMode::Bilinear);
    // The source keeps its size and not its filter: it went in as Bilinear and is Point
    // afterwards, so a caller that needs the old filter has to set it again.
    EXPECT_EQ(source->filter, FilterMode::Point);
    EXPECT_EQ(source->Size(), (Vec2i{40, 20}));
    // Column 79 of 80 falls on source column 39 of 40, with no trace of column 0 from the other
    // edge.
    EXPECT_EQ(copy->GetPixel32(79, 0).g, 39);
}

} // namespace
