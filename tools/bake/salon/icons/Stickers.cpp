/*
 * Draws sixteen stickers and numbers them by their place in one list. A design paints parts from
 * back to front round the origin, often giving the right half of a shape and mirroring it. A tilt
 * is an object held in a local variable, and it applies until that variable goes out of scope.
 * Stickers wraps the designs with Icon, so the list's order decides which picture gets which name.
 */
#include "salon/icons/Icon.h"

namespace bake::salon {
namespace {

void Glasses(Canvas& c, const Shape& rightLens, Color frame, Color tint) {
    Piece(c, Path("M-16 -14 Q0 -26 16 -14 M94 -20 L106 -24 M-94 -20 L-106 -24").Stroked(9), frame, 3);
    // The caller gives the right lens alone, drawn to the right of x = 0, and the mirror image
    // supplies the left one.
    const Shape lenses = rightLens.Mirrored();
    Piece(c, lenses.Grown(8), frame, 3.5);
    // A thin dark line round the glass. The frame is 8 wider than the lens and this is 1 wider, so
    // 7 units of frame stay visible.
    c.Fill(lenses.Grown(1), kInk);
    c.Fill(lenses, Vertical(-30, 36, {tint.Darker(0.75), tint}));
    // Keeps the gleams on the glass. It comes after the frame, which would otherwise be cut off at
    // the lens edge.
    const auto clip = c.Clip(lenses);
    // The positions are not mirror images, because light falls on both lenses from the same side.
    // The wide gleam runs from x = 60 to 22 on the right lens and from -48 to -86 on the left.
    for (const double x : {-62, 46}) {
        c.Fill(Line({x + 14, -44}, {x - 24, 40}, 13), kWhite.Alpha(0.45));
        c.Fill(Line({x + 30, -44}, {x - 8, 40}, 4), kWhite.Alpha(0.35));
    }
}

void Sunglasses(Canvas& c) {
    Glasses(c, Path("M18 -20 Q54 -34 94 -24 C98 10 84 32 56 32 C30 32 18 10 18 -20 Z"), kGold, kViolet);
}

void HeartGlasses(Canvas& c) {
    Glasses(c, Heart({56, 0}, 41), kCoral, kPink);
}

void Crown(Canvas& c) {
    Piece(c, Path("M-72 56 L-92 -38 Q-56 14 -40 4 Q-18 -8 0 -62 Q18 -8 40 4 Q56 14 92 -38 L72 56 Z").Grown(3),
          kGold, 9);
    Piece(c, Circle({92, -42}, 12).Mirrored() + Circle({0, -68}, 14), kCream, 5);
    Piece(c, Path("M-74 56 Q0 72 74 56").Stroked(26), kGold.Lighter(0.2), 6);
    Piece(c, Path("M0 -4 L17 18 L0 40 L-17 18 Z"), kCoral, 5);
    Piece(c, Circle({48, 28}, 8).Mirrored(), kAqua, 3.5);
}

void Bow(Canvas& c) {
    Piece(c, Path("M4 0 Q14 50 38 84 L50 62 L74 64 Q44 30 24 -4 Z").Mirrored(), kCoral.Darker(0.15), 6);
    PatternedPiece(c,
                   Path("M6 -22 C40 -72 92 -88 102 -56 C110 -30 108 10 98 28 C86 50 40 34 6 6 Z").Mirrored(),
                   kCoral, 10, [&] {
                       // Dots are given for the right loop and mirrored with it, so a new dot
                       // needs a positive x.
                       for (const Point dot : {Point{84, -52}, {52, -44}, {92, -14}, {66, 16}})
                           c.Fill(Circle(dot, 8).Mirrored(), kCream);
                       c.Fill(Path("M16 -18 Q40 -26 62 -14 Q40 -4 16 0 Z").Mirrored(), kCoral.Darker(0.5));
                   });
    Piece(c, Box(-21, -34, 42, 52, 17), kCoral, 8);
}

void CurlyMoustache(Canvas& c) {
    Piece(c, Moustache(), Color(0x7A4A35), 9);
    c.Fill(Path("M16 -8 Q36 20 70 20 M34 -16 Q50 6 66 9").Mirrored().Stroked(3), kInk.Alpha(0.35));
}

void PartyHat(Canvas& c) {
    const auto tilted = c.Place({0, 0}, 1, 10);
    PatternedPiece(c, Path("M0 -84 L64 76 Q0 100 -64 76 Z"), kAqua, 10, [&] {
        // The bands sit at -24, 18 and 60, and are drawn wider than the hat so that its edge trims
        // them.
        for (int band = 0; band < 3; ++band)
            c.Fill(Path("M-70 0 Q0 0 70 -40").Stroked(17).Moved({0, -24 + band * 42}), kCream);
    });
    // The squared term bends the row to the hat's curved hem: the middle puff sits at y = 88, the
    // outer two at 88 - 9 * 1.4 = 75.4.
    for (int puff = -3; puff <= 3; ++puff)
        Piece(c, Circle({puff * 20, 88 - puff * puff * 1.4}, 13), kGold, 5);
    Piece(c, Star({0, -84}, 19, 14, 9).Grown(4), kCoral, 7);
}

void Daisy(Canvas& c) {
    for (const double angle : {-130, 130})
        Piece(c, Leaf(134, 62).Turned(angle), kLeaf);
    for (int petal = 0; petal < 6; ++petal) {
        // Declared inside the loop so that a turn ends before the next begins; held longer, the
        // angles would add up. Six turns of 60 degrees close the circle, and the shift of -4
        // matches the centre disc drawn last.
        const auto turned = c.Place({0, -4}, 1, petal * 60);
        Piece(c, Path("M0 0 C-68 -56 -34 -98 0 -98 C34 -98 68 -56 0 0 Z"), kPink, 9);
        c.Fill(Line({0, -40}, {0, -62}, 5), kCoral.Alpha(0.6));
    }
    Piece(c, Circle({0, -4}, 30), kGold, 10);
}

void Butterfly(Canvas& c) {
    const auto tilted = c.Place({0, 0}, 0.96, -12);
    Piece(c, Path("M4 4 C70 -6 98 44 72 76 C46 102 10 64 4 4 Z").Mirrored(), kViolet, 9);
    Piece(c, Path("M4 -4 C24 -70 84 -96 100 -66 C114 -30 80 24 4 12 Z").Mirrored(), kSky, 10);
    c.Raised(Circle({70, -44}, 16).Mirrored() + Circle({42, -14}, 8).Mirrored(), kCream, 4);
    c.Raised(Circle({52, 50}, 13).Mirrored(), kGold, 4);
    Piece(c, Path("M4 -44 Q8 -76 24 -84").Mirrored().Stroked(4), kSlate, 1);
    Piece(c, Ellipse({0, 14}, 11, 46) + Circle({0, -38}, 15), kSlate, 5);
}

void LoveHeart(Canvas& c) {
    Piece(c, Heart({0, 0}, 102), kCoral, 17);
    c.Fill(Sparkle({52, -36}, 20) + Sparkle({30, -8}, 9), kCream);
}

void HappyStar(Canvas& c) {
    DrawStar(c);
    DrawSmile(c, {0, 6}, 1);
}

void Rainbow(Canvas& c) {
    // The bows have radii of 84, 66, 48 and 30. A step of 18 against a stroke of 16 keeps
    // neighbouring bands apart.
    double radius = 84;
    for (const Color color : {kCoral, kGold, kAqua, kViolet}) {
        const Shape bow =
            Path("M-100 0 C-100 -150 100 -150 100 0").Mapped([&](Point p) { return p * radius / 100.0; });
        // The stroke is applied after the scaling, so the inner bows are as thick as the outer
        // one. The feet end at y = 30, where the clouds drawn last hide them.
        Piece(c, bow.Moved({0, 30}).Stroked(16), color, 4);
        radius -= 18;
    }
    Piece(
        c,
        (Circle({60, 32}, 25) + Circle({88, 46}, 19) + Circle({34, 48}, 17) + Box(34, 40, 54, 25)).Mirrored(),
        kWhite, 7);
}

void Lips(Canvas& c) {
    const auto tilted = c.Place({0, 0}, 1, -8);
    const Color rouge = kCoral.Mix(Color(0xE0246A), 0.6);
    // Teeth, painted first and seen through the gap between the lips, which at the centre runs
    // from y = -6 to 16.
    Piece(c, Ellipse({0, 0}, 80, 24), kWhite, 3);
    Piece(c, Path("M-102 -6 Q0 38 102 -6 C72 82 -72 82 -102 -6 Z"), rouge, 10);
    Piece(c,
          Path("M-102 -6 C-70 -26 -40 -76 0 -44 C40 -76 70 -26 102 -6 C60 0 34 -16 0 -6 C-34 -16 -60 0 -102 "
               "-6 Z"),
          rouge, 9);
}

void TopHat(Canvas& c) {
    const auto tilted = c.Place({0, 0}, 1, -8);
    Piece(c, Ellipse({0, 56}, 102, 32), kSlate, 8);
    PatternedPiece(
        c, Path("M-68 -70 C-68 -96 68 -96 68 -70 Q54 -10 56 50 C40 70 -40 70 -56 50 Q-54 -10 -68 -70 Z"),
        kSlate, 10, [&] {
            c.Fill(Path("M-70 22 Q0 54 70 22").Stroked(28), kCoral);
            c.Fill(Ellipse({0, -72}, 60, 13), kSlate.Lighter(0.2));
        });
    Piece(c, Box(-13, 25, 26, 26, 4).Stroked(6), kGold, 2);
}

void CatEars(Canvas& c) {
    for (const int side : {-1, 1}) {
        // Flips the canvas rather than a shape, so one set of coordinates gives both ears. The
        // band drawn after the loop covers their feet.
        const auto mirrored = c.Side(side);
        Piece(c, Path("M22 -8 Q44 -56 88 -72 Q104 -24 84 26 Z").Grown(5), kOrange, 8);
        c.Raised(Path("M44 -6 Q56 -36 78 -46 Q84 -18 74 10 Z").Grown(3), kPink.Lighter(0.4), 4);
    }
    Piece(c, Path("M-98 70 C-90 -30 90 -30 98 70").Stroked(16), kViolet, 4);
}

void Lightning(Canvas& c) {
    Piece(c, Path("M-14 -100 L50 -100 L18 -26 L66 -26 L-36 102 L-10 14 L-60 14 Z").Grown(5),
          kGold.Lighter(0.15), 9);
}

void Wow(Canvas& c, const Fonts& fonts) {
    const auto tilted = c.Place({0, 0}, 1, -10);
    // Squashed before it is grown, so the added margin of 4 stays even all round instead of being
    // flattened too.
    Piece(c, Star({0, 0}, 102, 78, 12).Mapped([](Point p) { return p * Point{1, 0.84}; }).Grown(4), kAqua, 8);
    Piece(c, fonts.script.Text("Wow!", {-2, 22}, 70).Grown(1), kCream, 1.5);
}

} // namespace

Pictures Stickers(const Fonts& fonts) {
    const std::function<void(Canvas&)> designs[] = {
        Sunglasses,   Bow,       Crown,     CurlyMoustache,
        HeartGlasses, Daisy,     PartyHat,  Butterfly,
        LoveHeart,    HappyStar, TopHat,    CatEars,
        Rainbow,      Lips,      Lightning, [fonts](Canvas& c) { Wow(c, fonts); }};
    Pictures pictures;
    for (const auto& design : designs)
        pictures.push_back(Icon("stickers/" + std::to_string(pictures.size()), design));
    return pictures;
}

} // namespace bake::salon
