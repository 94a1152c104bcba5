/*
 * Plays the haircut page through simulated taps and strokes and judges the outcome by pixels. The
 * first test watches the hair texture itself, keeping copies to compare with after a cut, an undo,
 * dyeing and a turn of the head. The second paints hair of known shape in one flat colour, zooms
 * and pans, then finds that colour in saved frames and aims the cut from there. Rectangles and
 * strokes on the hair run from 0 to 1 with y upwards, whereas those on the screen are in pixels.
 */
#include "engine/Screen.h"
#include "haircut/falling/HairParticleSystem.h"
#include "haircut/falling/HairPiece.h"
#include "haircut/view/CharacterScaleUp.h"
#include "support/game/Barber.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using support::Barber;

namespace {

/// How many pixels of hair there are in a part of the picture.
int HairIn(const Texture& hair, Rect part) {
    // The upper bounds are exclusive, so parts that share an edge count no pixel twice: on a
    // texture 512 wide, 0 to 0.5 covers columns 0 to 255.
    const Vec2i min = part.Min() * Vec2(hair.Size()), max = part.Max() * Vec2(hair.Size());
    int count = 0;
    for (int y = min.y; y < max.y; ++y)
        for (int x = min.x; x < max.x; ++x)
            count += hair.GetPixel32(x, y).a > 127;
    return count;
}

bool SamePixels(const Texture& a, const Texture& b) {
    return std::ranges::equal(a.RawPixels(), b.RawPixels());
}

/// The box around all pixels of the screen in exactly that colour, within `part` of it.
Rect BoxOf(const Texture& screen, Color32 color, Rect part) {
    // Min starts at the far corner and max at the near one, so that the first match replaces both.
    // With no match the box stays inside out, and the check for the fallen piece counts on IsEmpty
    // for that.
    Vec2 min = part.Max(), max = part.Min();
    for (int y = static_cast<int>(part.y); y < part.Max().y; ++y) {
        for (int x = static_cast<int>(part.x); x < part.Max().x; ++x) {
            if (screen.GetPixel32(x, y) == color) {
                min = glm::min(min, Vec2(x, y));
                max = glm::max(max, Vec2(x, y));
            }
        }
    }
    return Rect::Between(min, max);
}

TEST(HaircutJourney, CutUndoColourAndTurn) {
    Barber game;
    game.Seat(CharacterType::WhiteFemale);
    // A reference to the live texture, which later checks read again, beside a copy that stays as
    // it was.
    const Texture& hair = *game.Haircut().HairTexture;
    const Texture untouched = hair;
    EXPECT_TRUE(game.IsShown("MiddleHintToStartGame"));
    game.SaveFrame("haircut-1-start");

    game.Tap("BottomBarMain/Tools");
    EXPECT_FALSE(game.IsShown("MiddleHintToStartGame"));
    game.SaveFrame("haircut-2-tools");
    game.Take("Scissors");

    const Rect belowCut{0, 0, 0.5f, 0.3f}, aboveCut{0, 0.45f, 1, 0.55f}, otherSide{0.6f, 0, 0.4f, 1};
    // Without hair here to begin with, the zero after the stroke would prove nothing.
    ASSERT_GT(HairIn(hair, belowCut), 5000);
    game.Stroke({0.1f, 0.36f}, {0.52f, 0.36f});
    EXPECT_EQ(HairIn(hair, belowCut), 0);
    EXPECT_EQ(HairIn(hair, aboveCut), HairIn(untouched, aboveCut));
    EXPECT_EQ(HairIn(hair, otherSide), HairIn(untouched, otherSide));
    ASSERT_EQ(game.Pages().HairParticleSystem->ActiveHairPieces.size(), 1u);
    game.Wait(0.25f);
    game.SaveFrame("haircut-3-falling");

    game.Tap("Undo");
    EXPECT_TRUE(SamePixels(hair, untouched));
    EXPECT_TRUE(game.Pages().HairParticleSystem->ActiveHairPieces.empty());
    EXPECT_FALSE(game.CanTap(game.Find("Undo")));

    game.Stroke({0.9f, 0.36f}, {0.48f, 0.36f});
    game.Take("Brush");
    // The strokes run from x 0.1 to 0.6 at one height, so each starts in the air and crosses the
    // crown at 0.42.
    const Vec2 crown{0.42f, 0.76f}, air{0.1f, 0.76f};
    for (int pass = 0; pass < 3; ++pass)
        game.Stroke(air, {0.6f, 0.76f});
    EXPECT_LT(game.HairAt(crown).g, Barber::PixelAt(untouched, crown).g / 2) << "dyed red";
    EXPECT_EQ(game.HairAt(air).a, 0) << "dye takes on hair alone";
    game.SaveFrame("haircut-4-colour");

    const Texture styled = hair;
    game.Turn("RotateRight");
    EXPECT_EQ(game.Haircut().CurrentSide, SideType::Right);
    EXPECT_FALSE(SamePixels(hair, styled));
    game.SaveFrame("haircut-5-side");
    game.Turn("RotateLeft");
    EXPECT_TRUE(SamePixels(hair, styled));
    EXPECT_FALSE(game.CanTap(game.Find("Undo")));
}

/// The player aims by what is on the screen, so nothing here trusts the game's own idea of where the hair is.
TEST(HaircutJourney, ZoomedAndPannedTheLockUnderTheFingerFallsFromWhereItHung) {
    constexpr Color32 green{0, 200, 0, 255};
    const Rect cap{0.3f, 0.7f, 0.4f, 0.08f}, longLock{0.32f, 0.4f, 0.06f, 0.3f};
    const Rect shortLock{0.62f, 0.6f, 0.06f, 0.1f};
    Barber game;
    game.Dress(CharacterType::c3, {cap, longLock, shortLock}, {0.28f, 0.72f, 0.15f, 0.08f}, green);
    game.Seat(CharacterType::c3);
    game.Haircut().WhiskersObj->SetActive(false);
    const Vec2 screen = Screen::Size();
    const Rect middle = Rect::Between(screen * Vec2{0, 0.25f}, screen * Vec2{1, 0.85f});
    const Rect atFirst = BoxOf(*game.SaveFrame("uneven-1-start"), green, middle);

    game.Take("Scissors", 3);
    game.Hold("ZoomIn", 1.2f);
    game.Tap("Hand");
    game.Drag(screen * 0.5f, screen * 0.5f + screen.x * Vec2{0.12f, -0.06f});
    EXPECT_FALSE(game.CanTap(game.Find("Undo"))) << "panning cuts nothing";
    // With the hand still on, the next drag would pan instead of cutting.
    game.Tap("Hand");

    const TexturePtr before = game.SaveFrame("uneven-2-zoomed");
    const Rect all = BoxOf(*before, green, middle);
    EXPECT_GT(all.width, atFirst.width * 1.3f);
    EXPECT_NEAR(all.Center().x - atFirst.Center().x, screen.x * 0.12f, 2);
    // The hair spans 0.4 to 0.78 of its picture, so the lowest quarter ends near 0.495. That takes
    // in the end of the long lock but not the short one, which stops at 0.6.
    const Rect tip = BoxOf(*before, green, {0, all.y, screen.x, all.height / 4});
    ASSERT_LT(tip.Max().x, all.Center().x) << "the long lock hangs on the left, as in its picture";

    // Half of the hair's height is 0.59 in its picture, which goes through the long lock and just
    // under the short one.
    const float cutHeight = all.y + all.height / 2;
    game.Drag({tip.x - tip.width, cutHeight}, {tip.Max().x + tip.width, cutHeight}, 1);
    EXPECT_EQ(game.HairAt({0.35f, 0.42f}).a, 0);
    EXPECT_EQ(game.HairAt({0.35f, 0.65f}), green);
    EXPECT_EQ(game.HairAt({0.65f, 0.61f}), green);

    const Rect below = Rect::Between(middle.Min(), {all.Center().x, cutHeight});
    const Rect piece = BoxOf(*game.SaveFrame("uneven-3-cut"), green, below);
    EXPECT_NEAR(piece.Center().x, tip.Center().x, screen.x * 0.02f);
    EXPECT_NEAR(piece.y, tip.y, screen.x * 0.02f);
    EXPECT_GT(piece.height, all.height / 3);
    game.Wait(2);
    EXPECT_TRUE(BoxOf(*game.SaveFrame("uneven-4-fallen"), green, below).IsEmpty());
}

} // namespace
