/*
 * Paints the street in front of the salon from back to front: sky, hills, two neighbouring houses,
 * pavement, shop and finally the things standing outside. Entrance moves x = 0 to the middle of
 * the picture and then calls the painters in that order, which is what hides the rough edges of
 * earlier parts. Shared heights are constants measured down from the top. Pane serves both the
 * shop windows and the door, taking a function that draws what is seen through the glass.
 */
#include "salon/Picture.h"
#include "salon/draw/Random.h"
#include "salon/scenery/Props.h"

namespace bake::salon {
namespace {

// The top third is open sky, for the logo. The shop is drawn round x = 0 and is whole on a narrow screen.

constexpr double kRoof = 700;
// Moving one of these heights shifts just the parts computed from it. The sign, panes, door and
// step use fixed numbers and have to be moved by hand.
constexpr double kAwning = 880;
constexpr double kPavement = 1610;
constexpr double kKerb = 1880;

void Sky(Canvas& c) {
    c.Cover(Vertical(0, 950, {Color(0x45B4E6), Color(0x86D6EE), Color(0xCDEFEA), Color(0xFFEBC4)}));
    // Lies just below the roof line at 700, so the shop painted later hides the sun itself and
    // leaves the rays and the glow.
    const Point sun{0, 720};
    // Thirteen rays from 186 to 354 degrees, evenly spread about 270, which points straight up. A
    // ray is 7 degrees wide with a gap of 7. The colour fades out at 860, before the wedge ends at
    // 1000, so no hard tip shows.
    for (int angle = 186; angle < 360; angle += 14)
        c.Fill(Polygon({sun, sun + Polar(1000, angle - 3.5), sun + Polar(1000, angle + 3.5)}),
               Radial(sun, 860, {kCream.Alpha(0.5), kCream.Alpha(0.2), kCream.Alpha(0)}));
    c.Glow(sun, 560, kLamplight.Alpha(0.7));
    Cloud(c, {-430, 250}, 1.15);
    Cloud(c, {400, 160}, 0.8);
    Cloud(c, {520, 520}, 1.0);
    for (const auto& [at, scale] : {std::pair{Point{-250, 66}, 1.0}, {{-192, 40}, 0.7}, {{-180, 92}, 0.55}}) {
        const auto placed = c.Place(at, scale, -10);
        c.Fill(Path("M0 0 Q10 -18 28 -10").Mirrored().Stroked(5), kWhite);
    }
}

void Hills(Canvas& c) {
    c.Fill(Path("M-600 560 C-440 500 -300 640 -60 660 C200 680 380 540 600 590 L600 1000 L-600 1000 Z"),
           Vertical(540, 760, {kMint, kMint.Lighter(0.45)}));
    c.Fill(Path("M-600 660 C-460 580 -300 670 0 700 C260 700 440 610 600 670 L600 1000 L-600 1000 Z"),
           Vertical(620, 900, {Color(0x93D58C), kLeaf}));
    for (const Point foot :
         {Point{-560, 664}, {-512, 650}, {-330, 668}, {-290, 676}, {250, 682}, {530, 672}, {574, 690}}) {
        // The trunk is 20 tall and the crown's lower edge is 36 - 25 = 11 above the foot, so the
        // crown covers the trunk's top.
        c.Fill(Line(foot, foot - Point{0, 20}, 5), kWood);
        c.Raised(Ellipse(foot - Point{0, 36}, 18, 25), kLeaf.Mix(kMint, 0.35), 5, 0);
    }
}

void TiledRoof(Canvas& c, double eaves, Color color) {
    c.Soft(Box(420, eaves, 220, 26), kShade.Alpha(0.35), 8);
    c.Raised(Box(540, eaves - 158, 42, 70) + Box(534, eaves - 166, 54, 16, 4), kCream.Darker(0.08), 3, 0);
    // Laid from the eaves upwards. Rows are 24 apart and tiles 42 tall, so a higher row overlaps
    // the one below by 18, and the ridge drawn last covers the top edge.
    for (int row = 0; row < 4; ++row) {
        // Odd rows shift by 19, half a tile. The gap this leaves at x = 420 to 439 lies behind the
        // shop's wall, which reaches 470 and is painted later.
        for (double x = 420 + row % 2 * 19; x < 620; x += 38) {
            const Shape tile = Box(x, eaves - 34 - row * 24, 38, 42, 15);
            c.Shadow(tile, 2);
            c.Raised(tile, color.Lighter(row * 0.06), 2, 0);
        }
    }
    c.Raised(Box(420, eaves - 114, 220, 18), color.Darker(0.15), 3, 0);
}

// Draws the house on the right, from x = 420 to 640; the caller flips the canvas for the left one.
// The side towards the shop is tucked behind its wall.
void Neighbour(Canvas& c, Color wall, Color roof, double eaves) {
    c.Fill(Box(420, eaves, 220, kPavement - eaves), wall);
    c.Raised(Box(420, kPavement - 70, 220, 90), wall.Darker(0.12), 3, 0);
    TiledRoof(c, eaves, roof);
    // Stops 300 above the pavement, so that a window never touches the ground. Eaves at 880 give
    // windows at 950 and 1210; the next, at 1470, is past the limit of 1310.
    for (double y = eaves + 70; y < kPavement - 300; y += 260) {
        const Shape window = Arch(525, y, 96, 150);
        c.Raised(window.Grown(10), kCream, 3, 0);
        c.Fill(window, Vertical(y, y + 150, {kSky.Lighter(0.2), kSky.Lighter(0.7)}));
        c.Recess(window, 4);
        c.Fill(Line({573, y}, {573, y + 150}, 6) + Line({525, y + 66}, {621, y + 66}, 6), kCream);
        const Shape sill = Box(506, y + 152, 134, 16, 5);
        c.Shadow(sill, 6);
        c.Raised(sill, roof, 3, 0);
    }
    c.Soft(Box(400, eaves, 90, kPavement - eaves), kShade.Alpha(0.3), 18);
}

void Street(Canvas& c) {
    const Color stone{0xF3D9BC};
    c.Fill(Box(-600, kPavement, 1200, 400), stone.Darker(0.16));
    Random random(8);
    // Spreads the joints as they come nearer. At the far edge x is unchanged; at the kerb it is
    // multiplied by 1 + 270 / 520 = 1.52, so a joint at 140 moves to 213.
    const auto receding = [](Point p) { return Point{p.x * (1 + (p.y - kPavement) / 520), p.y}; };
    double y = kPavement, depth = 50;
    // `y` moves on by the row just drawn before `depth` grows. Rows 50, 61, 74 and 91 deep end at
    // 1886, a little past the kerb at 1880, and the road and kerbstones drawn next cover the
    // excess.
    for (int row = 0; y < kKerb; ++row, y += depth, depth *= 1.22)
        for (double x = -700 + row % 2 * 70; x < 700; x += 140)
            c.Raised(Box(x + 2, y + 2, 136, depth - 4, 7).Mapped(receding), stone.Lighter(random(0, 0.3)),
                     1.5, 0);
    c.Fill(Box(-600, kKerb, 1200, 120), Vertical(kKerb, kKerb + 120, {Color(0x6F6386), Color(0x93869F)}));
    for (double x = -720; x < 600; x += 290)
        c.Raised(Box(x, kKerb - 10, 286, 52, 9), kCream.Darker(0.06), 6, 0);
    c.Soft(Box(-640, kPavement - 20, 1280, 44), kShade.Alpha(0.3), 12);
    c.Soft(Path("M-100 1620 L100 1620 L190 1840 L-190 1840 Z"), kLamplight.Alpha(0.4), 24);
}

void Facade(Canvas& c, const Fonts& fonts) {
    {
        // The wall is placed by its top left corner, so it runs from -470 to 470. The block ends
        // this shift before the rest of the front, which is measured from the centre.
        const auto placed = c.Place({-470, kRoof});
        BrickWall(c, {940, kPavement - kRoof}, 78, Color(0xE8866A), Color(0xF6CDAE));
    }
    const Shape cornice = Box(-496, kRoof - 26, 992, 30, 8);
    c.Shadow(Box(-462, kRoof, 924, 24), 14);
    // Nineteen blocks, the last from 426 to 456, so the row is even on both sides. The cornice is
    // painted afterwards and overlaps their tops by 4.
    for (double x = -456; x < 450; x += 49)
        c.Raised(Box(x, kRoof, 30, 24, 4), kCream, 3, 0);
    c.Raised(cornice, kCream, 5, 0);

    const Shape front = Box(-420, kAwning, 840, kPavement - kAwning);
    c.Shadow(front, 8);
    c.Raised(front, kTeal, 4, 0);

    const Shape sign = Box(-290, 756, 580, 100, 26);
    c.Shadow(sign, 9, 0.4);
    c.Raised(sign, kGold, 4, 0.6);
    c.Fill(Box(-280, 766, 560, 80, 18), Vertical(766, 846, {kTeal.Darker(0.4), kTeal.Darker(0.15)}));
    c.Fill(fonts.script.Text("Hair & Whiskers", {0, 828}, 62), kCream);
    c.Fill(Sparkle({244, 806}, 17).Mirrored(), kGold);
}

/// A pane with the lit salon behind it; `furnish` draws what stands inside.
void Pane(Canvas& c, const Shape& pane, double middle, const std::function<void()>& furnish) {
    c.Raised(pane.Grown(11), kCream, 3, 0);
    // From here on drawing is held within the glass. `furnish` runs after the warm background and
    // before the gleams, so that the reflections lie over the furniture. It draws in the shop's
    // coordinates, not the pane's.
    const auto clip = c.Clip(pane);
    c.Cover(Vertical(1020, 1440, {Color(0xF5A85A), Color(0xFFDD9A), Color(0xFFCF8A)}));
    c.Fill(Box(middle - 120, 1340, 240, 100), kOrange.Alpha(0.25));
    furnish();
    c.Glow({middle, 1080}, 190, kCream.Alpha(0.55));
    c.Fill(Line({middle + 70, 1000}, {middle - 190, 1460}, 54), kWhite.Alpha(0.17));
    c.Fill(Line({middle + 136, 1000}, {middle - 124, 1460}, 16), kWhite.Alpha(0.17));
    c.Recess(pane, 7);
}

void ShopWindow(Canvas& c, double x, const std::function<void()>& furnish) {
    Pane(c, Box(x - 112, 1010, 224, 420, 10), x, furnish);
    const Shape panel = Box(x - 112, 1486, 224, 94, 8);
    c.Fill(panel, kTeal.Darker(0.15));
    c.Recess(panel, 4);
    // The plants go in before their box, which hides the stems and the top of the panel below.
    Foliage(c, {x, 1440}, {112, 20}, 13);
    const Shape box = Box(x - 124, 1450, 248, 52, 9);
    c.Shadow(box, 9, 0.4);
    c.Raised(box, kCream, 5, 0);
    c.Fill(Line({x - 104, 1476}, {x + 104, 1476}, 5), kGold);
}

void ShopWindows(Canvas& c) {
    ShopWindow(c, -270, [&] {
        const Shape mirror = Arch(-340, 1110, 140, 200);
        c.Raised(mirror.Grown(8), kGold, 3);
        c.Fill(mirror, kMint.Lighter(0.5));
        SalonChair(c, {-270, 1446}, 0.92);
    });
    ShopWindow(c, 270, [&] {
        int index = 0;
        for (const double y : {1210, 1350}) {
            for (const double x : {205, 270, 335}) {
                // The bottle kinds run 0, 1, 2, 3, 0, 1 and the colour numbers 0, 2, 4, 7, 9, 11.
                // The `index / 3` term makes the lower row odd, so its numbers differ from those
                // above.
                DrawBottle(c, {x, y}, 0.7, static_cast<Bottle>(index % 4), Festive(index * 2 + index / 3));
                ++index;
            }
            Shelf(c, {270, y}, 250);
        }
    });
}

void Door(Canvas& c, const Fonts& fonts) {
    // A quiet colour, because the menu's coral and teal buttons lie across it.
    const Color oak = kWood.Darker(0.22);
    const Shape door = Box(-112, 1010, 224, 584, 6);
    c.Raised(door.Grown(13), kTeal.Darker(0.3), 3, 0);
    c.Raised(door, oak, 4);
    Pane(c, Arch(-72, 1096, 144, 240), 0, [&] {
        c.Fill(Path("M-36 1226 L0 1176 L36 1226").Stroked(3), kSlate);
        // The sign's top edge is at about 1246 - 26 = 1220, so it covers the ends of the cord at
        // 1226 when painted after it.
        const auto hung = c.Place({0, 1246}, 1, -6);
        c.Raised(Box(-56, -26, 112, 54, 12), kTeal, 3);
        c.Fill(fonts.script.Text("Open", {0, 11}, 40), kCream);
    });
    c.Raised(Box(-72, 1430, 144, 124, 8), oak.Mix(kWood, 0.6), 4, 0);
    c.Raised(Box(-40, 1374, 80, 24, 6) + Circle({88, 1386}, 13), kGold, 4, 0.7);
    const Shape step = Box(-150, 1592, 300, 36, 8);
    c.Shadow(step, 7);
    c.Raised(step, kCream, 5, 0);
    c.Raised(Path("M-106 1650 L106 1650 L124 1706 L-124 1706 Z").Grown(7), kCoral, 3, 0);
    // Flattened to 0.55 of its height so that it seems to lie on the mat, and centred at 1678,
    // midway between 1650 and 1706.
    c.Fill(Heart({0, 0}, 32).Mapped([](Point p) { return Point{p.x, 1678 + p.y * 0.55}; }), kCream);
}

void Awning(Canvas& c) {
    constexpr int kStripes = 13;
    constexpr double kTopPitch = 66, kHemPitch = 74, kHem = kAwning + 112;
    c.Soft(Box(-430, kHem, 870, 96), kShade.Alpha(0.36), 12);
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // Thirteen stripes run from -6.5 to 6.5 about the centre. An odd count puts coral at both
        // ends, and the extra 0.01 makes neighbours overlap so that no thin line shows between
        // them.
        const double left = stripe - kStripes / 2.0, right = left + 1.01;
        const Color color = stripe % 2 ? kCream : kCoral;
        // The pitch grows from 66 at the top to 74 at the hem, so the cloth spreads from 858 to
        // 962 wide and seems to lean forward.
        c.Fill(Polygon({{left * kTopPitch, kAwning},
                        {right * kTopPitch, kAwning},
                        {right * kHemPitch, kHem},
                        {left * kHemPitch, kHem}}),
               Vertical(kAwning, kHem, {color.Darker(0.2), color, color.Lighter(0.25)}));
        // Built as an arch standing on y = 0 and then turned upside down: its top at -62 becomes
        // kHem + 62, so the round end hangs below the hem.
        const Shape scallop = Arch(left * kHemPitch, -62, kHemPitch, 62).Mapped([](Point p) {
            return Point{p.x, kHem - p.y};
        });
        c.Fill(scallop, Vertical(kHem, kHem + 62, {color.Darker(0.14), color.Darker(0.02)}));
    }
    c.Raised(Line({-432, kAwning}, {432, kAwning}, 14), kTeal.Darker(0.3), 3);
    c.Fill(Line({-480, kHem}, {480, kHem}, 4), kWhite.Alpha(0.55));
}

void Topiary(Canvas& c, double x) {
    c.Raised(Line({x, 1600}, {x, 1400}, 13), kWood.Darker(0.3), 3, 0);
    Foliage(c, {x, 1500}, {52, 42});
    Foliage(c, {x, 1392}, {36, 32});
    // Comes last, so that the pot stands in front of the trunk.
    FlowerPot(c, {x, 1690}, 1.2, kGold);
}

void Chalkboard(Canvas& c, Point foot, const Fonts& fonts) {
    // Puts the origin at the board's foot, so heights above the ground are negative and the whole
    // board moves with `foot`.
    const auto placed = c.Place(foot);
    c.Soft(Ellipse({12, -8}, 104, 16), kShade.Alpha(0.35), 7);
    c.Raised(Path("M52 -200 L60 -22").Mirrored().Stroked(12), kWood.Darker(0.35), 3, 0);
    const Shape slate = Path("M-60 -212 L60 -212 L76 -44 L-76 -44 Z");
    c.Fill(slate, Vertical(-212, -44, {kSlate.Darker(0.4), kSlate}));
    c.Raised(Path("M-80 -4 L-60 -212 L60 -212 L80 -4 M-76 -44 L76 -44").Stroked(14), kWood.Lighter(0.15), 3,
             0);
    c.Fill(fonts.script.Text("Come", {0, -158}, 42) + fonts.script.Text("on in!", {0, -116}, 42), kCream);
    c.Fill(Heart({0, -82}, 15).Stroked(3.5), kPink);
    c.Fill(Sparkle({38, -82}, 11).Mirrored(), kGold);
}

Canvas Entrance(const Fonts& fonts) {
    Canvas c(kBackdropWidth, kBackdropHeight);
    {
        const auto centred = c.Place({kBackdropWidth / 2, 0});
        Sky(c);
        Hills(c);
        Neighbour(c, Color(0xFFDF9E), kTeal.Lighter(0.15), 880);
        {
            // Flips the canvas for this house alone; the block must close before the street is
            // drawn.
            const auto left = c.Side(-1);
            Neighbour(c, Color(0xD5CBF2), kCoral.Lighter(0.15), 930);
        }
        // Follows the houses because their base runs 20 below the pavement line and the paving
        // covers it.
        Street(c);
        Facade(c, fonts);
        ShopWindows(c);
        Door(c, fonts);
        // Has to follow the windows and the door: its scallops hang to 992 + 62 = 1054, over the
        // panes that start at 1010.
        Awning(c);
        BarberPole(c, {-404, 1230}, 0.86);
        Vine(c, {376, 730}, 110);
        Vine(c, {436, 730}, 190);
        // Hides the upper ends of the two vines, which are drawn first.
        Foliage(c, {410, 706}, {74, 34}, 9);
        Topiary(c, -470);
        Topiary(c, 470);
        Chalkboard(c, {-310, 1800}, fonts);
        Cat(c, {310, 1790}, 1.1);
    }
    // Applied once the centring has ended, over the whole finished scene.
    c.Vignette(0.14);
    return c;
}

} // namespace

Picture EntranceBackdrop(const Fonts& fonts) {
    return {"backdrops/Entrance", [fonts] { return Entrance(fonts); }};
}

} // namespace bake::salon
