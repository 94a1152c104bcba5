#include "salon/icons/Icon.h"

namespace bake::salon {
namespace {

constexpr std::string_view kTitle = "Trimvale";

/// Bends a shape upwards in the middle, as lettering on a shop sign is.
Shape Arched(const Shape& shape) {
    return shape.Mapped([](Point p) { return p + Point{0, p.x * p.x / 5200}; });
}

void Crest(Canvas& c) {
    Piece(c, Star({0, -112}, 118, 107, 18).Grown(7), kGold, 6);
    Piece(c, Circle({0, -112}, 94), kTeal, 9);
    const auto placed = c.Place({0, -128}, 0.62);
    DrawScissors(c, kCream);
}

void Ribbon(Canvas& c, const Fonts& fonts) {
    Piece(c, Path("M230 168 L346 180 L318 206 L338 238 L222 226 Z").Mirrored(), kTeal.Darker(0.25), 5);
    Piece(c, Path("M-270 150 Q0 122 270 150 L264 212 Q0 184 -264 212 Z").Grown(2), kTeal, 6);
    c.Fill(Arched(fonts.rounded.Text("SNIP  -  STYLE  -  SMILE", {0, 181}, 39)).Grown(0.7), kCream);
}

void Wordmark(Canvas& c, const Fonts& fonts) {
    const Shape word = Arched(fonts.script.Text(kTitle, {-6, 92}, 244)).Grown(2);
    constexpr int kThickness = 14;
    for (int depth = kThickness; depth >= 0; depth -= 2)
        c.Fill(word.Grown(19).Moved({0, depth}), kInk);
    c.Fill(word.Grown(13).Moved({0, kThickness - 4}), kGold.Mix(kOrange, 0.4));
    c.Fill(word.Grown(13), kCream);
    c.Fill(word.Grown(1.5).Moved({1, 5}), kCoral.Darker(0.7));
    c.Fill(word, Vertical(-70, 110, {kCoral.Mix(kOrange, 0.5).Lighter(0.15), kCoral, Color(0xE03A5E)}));
    c.Bevel(word, kCoral.Darker(0.5), 5, 0.6);
}

Canvas Title(const Fonts& fonts) {
    Canvas c(2000, 1040);
    {
        const auto centred = c.Place({1000, 500}, 1.92);
        Crest(c);
        Ribbon(c, fonts);
        Wordmark(c, fonts);
        for (const auto& [centre, radius] :
             {std::pair{Point{-178, -140}, 27}, {{-226, -176}, 14}, {{180, -156}, 24}})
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
    const Shape tab = Box(3, 3, width - 6, height + 30, 20);
    c.Fill(tab.Grown(2.5), kCream);
    c.Fill(tab, Vertical(0, height, {kCoral.Lighter(0.1), kCoral.Darker(0.12)}));
    const double size = width * 0.225;
    const Shape word =
        fonts.script.Text(kTitle, {width / 2.0 - 1, (height - hiddenRows + 3 + size * 0.72) / 2}, size);
    c.Fill(word.Moved({0.5, 2}), kCoral.Darker(0.6));
    c.Fill(word, kCream);
    return c;
}

Canvas WindowIcon() {
    Canvas c(256, 256);
    const auto centred = c.Place({128, 128});
    PatternedPiece(c, Box(-120, -120, 240, 240, 54), kTeal, 8, [&] {
        c.Fill(Star({0, 0}, 400, 30, 12), kAqua.Alpha(0.6));
        c.Glow({0, 0}, 150, kCream.Alpha(0.7));
    });
    const auto leant = c.Place({0, 0}, 0.84, -30);
    DrawScissors(c);
    return c;
}

} // namespace

Pictures Logos(const Fonts& fonts) {
    return {{"logo/title", [fonts] { return Title(fonts); }},
            {"logo/wide", [fonts] { return PhotoStamp(fonts, 200, 60, 5); }},
            {"logo/square", [fonts] { return PhotoStamp(fonts, 160, 64, 15); }},
            {"logo/icon", WindowIcon}};
}

} // namespace bake::salon
