/*
 * Paints the pictures used by the interface and lists them with their names. The designs are built
 * round the origin from back to front, so a later part hides the ends of an earlier one. Five
 * entries hand a draw function to Icon, which makes the picture; the avatar skips that step and
 * returns a finished canvas with its own background. The star's drawing is shared with a sticker.
 */
#include "salon/icons/Icon.h"

namespace bake::salon {
namespace {

void Coin(Canvas& c) {
    Piece(c, Circle({0, 0}, 104), kGold.Lighter(0.1), 9);
    const Shape face = Circle({0, 0}, 76);
    c.Fill(face, Vertical(-76, 76, {kGold.Mix(kOrange, 0.55), kGold}));
    c.Recess(face, 4, 0.4);
    const Shape star = Star({0, 3}, 52, 26).Grown(7);
    c.Shadow(star, 4, 0.4);
    c.Raised(star, Color(0xFFE073), 7, 0.7);
    c.Fill(Sparkle({62, -62}, 24), kWhite);
}

void Bin(Canvas& c) {
    Piece(c, Path("M-62 -36 L62 -36 L52 88 Q50 104 34 104 L-34 104 Q-50 104 -52 88 Z"), kCoral, 10);
    c.Fill(Path("M-29 -6 L-25 76 M0 -6 L0 76 M29 -6 L25 76").Stroked(11), kCoral.Darker(0.45));
    // The tilt lasts as long as `lifted` lives, so handle and lid lean together while the body
    // stays straight. The handle goes first because the lid covers its lower edge.
    const auto lifted = c.Place({0, -58}, 1, -8);
    Piece(c, Box(-24, -38, 48, 40, 12).Stroked(11), kSteel, 3);
    Piece(c, Box(-80, -14, 160, 28, 14), kCoral, 7);
}

Canvas Avatar() {
    Canvas c(256, 256);
    const auto centred = c.Place({128, 128});
    c.Cover(Vertical(-128, 128, {kAqua.Lighter(0.2), kTeal}));
    const Shape head = Ellipse({0, -8}, 54, 58) + Circle({54, 0}, 12) + Circle({-54, 0}, 12);
    const Shape quiff =
        Path("M-54 -10 C-76 -56 -36 -90 6 -82 Q28 -84 36 -96 Q44 -84 40 -72 C66 -60 64 -32 54 -10 "
             "Q48 -30 36 -40 C10 -24 -22 -28 -38 -38 Q-50 -26 -54 -10 Z");
    const auto lowered = c.Place({0, 10}, 1.1);
    // The shoulders run off the picture on purpose: their lowest point, 126 + 72 = 198, lands at
    // 198 * 1.1 + 10 = 228, well past the edge at 128, so no background shows beneath them.
    c.Raised(Ellipse({0, 126}, 84, 72), kTeal.Darker(0.35), 8, 0.1);
    c.Fill(Ellipse({0, 50}, 23, 22), kMint.Lighter(0.55));
    c.Shadow(head, 5);
    c.Raised(head, kMint.Lighter(0.8), 3, 0);
    c.Raised(quiff, kTeal.Darker(0.35), 6, 0.1);
    c.Fill(Path("M13 2 Q21 -9 29 2 M0 27 Q11 27 16 18").Mirrored().Stroked(5.5), kTeal.Darker(0.35));
    return c;
}

void Trophy(Canvas& c) {
    Piece(c, Path("M56 -70 L92 -70 C98 -24 74 -2 40 4").Mirrored().Stroked(14), kGold, 4);
    Piece(c, Path("M-12 20 L12 20 Q12 60 36 72 L-36 72 Q-12 60 -12 20 Z"), kGold.Darker(0.1), 6);
    Piece(c, Path("M-64 -90 L64 -90 C68 -10 42 34 0 34 C-42 34 -68 -10 -64 -90 Z"), kGold, 13);
    Piece(c, Box(-72, -102, 144, 19, 9), kGold.Lighter(0.25), 4);
    Piece(c, Box(-56, 70, 112, 34, 9), kTeal, 6);
    c.Raised(Box(-26, 81, 52, 12, 4), kGold.Lighter(0.3), 2);
    c.Raised(Star({0, -32}, 29, 14).Grown(4), kCream, 3);
}

void Gift(Canvas& c) {
    Piece(c, Path("M0 -46 C10 -108 76 -104 62 -66 C54 -48 20 -46 0 -46 Z").Mirrored().Stroked(15), kGold, 4);
    PatternedPiece(c, Box(-78, -10, 156, 112, 13), kCoral, 9, [&] {
        c.Fill(Box(-17, -10, 34, 112), kGold);
        // A shadow cast by the lid. The strip covers y = -10 to 14, and the lid painted next
        // reaches down to 0, so 14 units of it stay visible.
        c.Fill(Box(-80, -10, 160, 24), kShade.Alpha(0.25));
    });
    PatternedPiece(c, Box(-92, -44, 184, 44, 11), kCoral.Lighter(0.1), 7,
                   [&] { c.Fill(Box(-20, -44, 40, 44), kGold); });
    Piece(c, Box(-17, -66, 34, 28, 12), kGold.Lighter(0.15), 5);
}

} // namespace

Pictures InterfacePictures() {
    return {Icon("ui/coin", Coin),     Icon("ui/bin", Bin),       {"ui/avatar", Avatar},
            Icon("ui/trophy", Trophy), Icon("ui/star", DrawStar), Icon("ui/gift", Gift)};
}

} // namespace bake::salon
