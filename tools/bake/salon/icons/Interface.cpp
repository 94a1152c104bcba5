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
    const auto lifted = c.Place({0, -58}, 1, -8);
    Piece(c, Box(-24, -38, 48, 40, 12).Stroked(11), kSteel, 3);
    Piece(c, Box(-80, -14, 160, 28, 14), kCoral, 7);
}

Canvas Avatar() {
    Canvas c(256, 256);
    const auto centred = c.Place({128, 128});
    c.Cover(Vertical(-128, 128, {kMint.Lighter(0.3), kAqua}));
    c.Raised(Ellipse({0, 138}, 96, 78), kTeal.Darker(0.15), 12);
    const Shape head = Ellipse({0, -2}, 62, 64) + Circle({62, 6}, 13) + Circle({-62, 6}, 13);
    c.Shadow(head, 7);
    c.Raised(head, kCream, 12, 0);
    c.Raised(Path("M-62 -6 C-86 -60 -40 -96 6 -86 Q30 -88 40 -100 Q48 -88 44 -76 C74 -62 72 -30 62 -6 "
                  "Q54 -28 40 -40 C10 -22 -24 -26 -44 -38 Q-58 -24 -62 -6 Z"),
             kTeal.Darker(0.15), 8);
    DrawSmile(c, {0, 12}, 1);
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
