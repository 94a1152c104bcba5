/*
 * Paints two brick walls, one sunny and one in the evening, with the same size and brick width.
 * Both start with the wall, then lay light over it and finish at the edges, so the order of calls
 * decides what gets tinted or darkened.
 */
#include "salon/Picture.h"
#include "salon/scenery/Props.h"

namespace bake::salon {
namespace {

// Cards and lists cover the middle of these walls, so the decoration keeps to the edges.

constexpr Point kSize{kBackdropWidth, kBackdropHeight};
constexpr double kBrickWidth = 172;

Canvas SunnyBricks() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    BrickWall(c, kSize, kBrickWidth, Color(0xEE9C7C), Color(0xF7D3B4));
    c.Glow({520, 640}, 1350, kLamplight.Lighter(0.3).Alpha(0.5));
    // Three parallel sunbeams: they share a slant of 900 across for 1800 down, and differ in place
    // and width.
    for (const auto& [x, width] : {std::pair{-260, 190}, {130, 110}, {400, 220}})
        c.Soft(Line({x, -100}, {x + 900, 1700}, width), kLamplight.Alpha(0.14), 30);
    for (const auto& [x, length] :
         {std::pair{30, 620}, {104, 430}, {176, 300}, {1030, 260}, {1100, 500}, {1170, 380}})
        Vine(c, {x, -10}, length);
    // The sign of `lean` makes the two corners bend opposite ways.
    for (const auto& [x, lean] : {std::pair{40, 1}, {1160, -1}}) {
        Frond(c, {x, 2040}, 440, lean * 2, kLeaf.Darker(0.2));
        Frond(c, {x, 2040}, 360, lean * 34, kLeaf);
    }
    c.Vignette(0.25);
    return c;
}

Canvas EveningBricks() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    BrickWall(c, kSize, kBrickWidth, Color(0x4D3A5E), Color(0x2F2440));
    c.Glow({600, 200}, 1100, kOrange.Mix(kPink, 0.4).Alpha(0.26));
    c.Glow({100, 1900}, 900, kTeal.Alpha(0.22));
    // Comes before the string lights, so the bulbs at the top edge are not darkened.
    c.Vignette(0.5);
    StringLights(c, {-30, 10}, {1230, 10}, 60, 10);
    return c;
}

} // namespace

Pictures BrickBackdrops() {
    return {{"backdrops/Bricks", SunnyBricks}, {"backdrops/BricksDark", EveningBricks}};
}

} // namespace bake::salon
