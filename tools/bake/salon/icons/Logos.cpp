/*
 * Draws the title logo, two stamps for photos and the window icon. The title stacks a crest, a
 * ribbon and the lettering inside one scaled placement, then adds a rim and a shadow to the result
 * and shrinks it. Name sets the lettering for both the title and the stamps, so its spacing is
 * shared. Logos returns draw functions, and nothing is painted until one of them is called.
 */
#include "salon/icons/Icon.h"

namespace bake::salon {
namespace {

/// The name in two halves, for two colours: joined up in one, the script's "mv" reads as "mw".
struct Name {
    // The offsets are fractions of `size`, so the spacing holds at any scale. At 242 the three
    // parts are anchored 358 and 139 left of the anchor and 242 right of it.
    Name(const Fonts& fonts, Point anchor, double size)
        : trim(fonts.script.Text("T", anchor - Point{1.48 * size, 0}, size) +
               fonts.script.Text("rim", anchor - Point{0.575 * size, 0}, size)),
          vale(fonts.script.Text("vale", anchor + Point{1.0 * size, 0}, size)) {}

    Shape trim, vale;
};

/// Bends a shape upwards in the middle, as lettering on a shop sign is.
Shape Arched(const Shape& shape) {
    // The middle stays put and the ends sink, as y runs downwards: at x = 260 or -260 a point
    // drops by 67600 / 5200 = 13.
    return shape.Mapped([](Point p) { return p + Point{0, p.x * p.x / 5200}; });
}

void Crest(Canvas& c) {
    Piece(c, Star({0, -112}, 122, 112, 20).Grown(7), kGold, 6);
    PatternedPiece(c, Circle({0, -112}, 100), kAqua.Lighter(0.2), 5, [&] {
        c.Fill(Star({0, -112}, 260, 40, 12), kMint);
    });
    const auto placed = c.Place({0, -128}, 0.7);
    DrawScissors(c);
}

void Ribbon(Canvas& c, const Fonts& fonts) {

    Piece(c, Path("M230 160 L352 174 L324 200 L344 232 L222 218 Z").Mirrored(), kGold.Mix(kOrange, 0.6), 5);
    Piece(c, Path("M-276 112 Q0 90 276 112 L266 206 Q0 178 -266 206 Z").Grown(2), kGold, 5);
    for (const auto& [word, x] : {std::pair{"SNIP", -176}, {"STYLE", -8}, {"SMILE", 172}})
        c.Fill(Arched(fonts.rounded.Text(word, {x, 171}, 42)).Grown(1), kInk);
    c.Fill(Arched(Sparkle({-99, 156}, 14) + Sparkle({81, 156}, 14)), kCream);
}

void Wordmark(Canvas& c, const Fonts& fonts) {
    const Name name(fonts, {0, 92}, 242);
    const Shape trim = Arched(name.trim).Grown(2), vale = Arched(name.vale).Grown(2), word = trim + vale;
    // Closes the gaps between the letters, which would show as specks.
    const Shape plate = Path("M-380 -20 Q0 -30 330 6 L400 76 L350 108 Q0 60 -360 110 Z");
    constexpr int kThickness = 14;
    const auto layer = [&](double margin, double depth, Color color) {
        for (const Shape& part : {word, plate})
            c.Fill(part.Grown(margin).Moved({0, depth}), color);
    };
    // Eight ink copies, 2 apart, merge into a solid side below the letters. The next two layers
    // must follow, as they lie on top: ink reaches 14 + 19 = 33 below the letters, gold 10 + 13 =
    // 23 and cream 13, so two bands of 10 show underneath, while above the letters there is just
    // an ink edge of 6.
    for (int depth = kThickness; depth >= 0; depth -= 2)
        layer(19, depth, kInk);
    layer(13, kThickness - 4, kGold.Mix(kOrange, 0.4));
    layer(13, 0, kCream);
    for (const auto& [half, color] : {std::pair{trim, kCoral}, {vale, kAqua.Mix(kTeal, 0.5)}}) {
        c.Fill(half.Grown(1.5).Moved({1, 5}), color.Darker(0.7));
        c.Fill(half, Vertical(-70, 120, {color.Lighter(0.25), color, color.Mix(color.Shaded(), 0.2)}));
        c.Bevel(half, color.Shaded(), 5, 0.6);
    }
}

Canvas Title(const Fonts& fonts) {
    // Painted at twice the final size, so the rim of 10 added below ends up about 5 wide.
    Canvas c(2000, 1040);
    {
        const auto centred = c.Place({1000, 500}, 1.92);
        Crest(c);
        Ribbon(c, fonts);
        Wordmark(c, fonts);
        for (const auto& [centre, radius] :
             {std::pair{Point{-178, -140}, 27}, {{-226, -176}, 14}, {{184, -150}, 24}})
            Piece(c, Sparkle(centre, radius).Grown(2), kGold.Lighter(0.2), 3);
    }
    c.AddRim(kWhite, 10);
    c.AddDropShadow(12, 0.4);
    return c.Resized(1000, 520);
}

/// A tab that rises from the bottom edge of a photo, which hides its lowest `hiddenRows`. It has no soft
/// shadow, because stamping a half-transparent pixel thins the photo's own alpha.
Canvas PhotoStamp(const Fonts& fonts, int width, int height, int hiddenRows) {
    Canvas c(width, height);
    // The tab is taller than the canvas, so its lower rounded corners fall outside and the sides
    // run straight to the bottom edge.
    const Shape tab = Box(3, 3, width - 6, height + 30, 20);
    c.Fill(tab.Grown(2.5), kGold);
    c.Fill(tab, kCream);
    const double size = width * 0.215;
    // Centres letters about 0.72 of `size` tall between the tab's top at 3 and the first hidden
    // row. For 200 x 60 with 5 hidden rows, size is 43 and the baseline (55 + 3 + 31) / 2 = 44.5,
    // which leaves 10.5 above and below.
    const Name name(fonts, {width / 2.0, (height - hiddenRows + 3 + size * 0.72) / 2}, size);
    c.Fill(name.trim, kCoral);
    c.Fill(name.vale, kTeal);
    return c;
}

Canvas WindowIcon() {
    Canvas c(256, 256);
    const auto centred = c.Place({128, 128});
    PatternedPiece(c, Box(-120, -120, 240, 240, 54), kTeal, 8, [&] {
        c.Fill(Star({0, 0}, 400, 30, 12), kAqua.Alpha(0.6));
        c.Glow({0, 0}, 150, kCream.Alpha(0.7));
    });
    const auto leant = c.Place({0, 0}, 0.82, -30);
    DrawScissors(c);
    return c;
}

} // namespace

Pictures Logos(const Fonts& fonts) {
    // The fonts are copied into the functions, so a picture can be drawn after the caller's
    // reference has gone.
    return {{"logo/title", [fonts] { return Title(fonts); }},
            {"logo/wide", [fonts] { return PhotoStamp(fonts, 200, 60, 5); }},
            {"logo/square", [fonts] { return PhotoStamp(fonts, 160, 64, 15); }},
            {"logo/icon", WindowIcon}};
}

} // namespace bake::salon
