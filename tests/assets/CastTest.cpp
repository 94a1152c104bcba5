/*
 * Checks the baked hair pictures of the cast, and the error messages of the character table's
 * reader. For the hair, a picture's alpha is split into connected regions, and each region is
 * measured against the scalp polygon from cast.json. A region with too little of itself on the
 * scalp could be taken for falling hair, so its chance of that must be tiny. The table test needs
 * no baked files: it patches a good entry and reads the result from a string.
 */
#include "cast/CharacterTable.h"

#include <cairo.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr int kSize = 1024;
/// The falling-hair detector sees a pixel whose alpha is above this.
constexpr int kAlphaLock = 13;

// Starts from the folder of the running executable, so the working directory does not matter. It
// relies on Linux's /proc.
std::filesystem::path Asset(const std::string& path) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / path;
}

json BakedCast() {
    return json::parse(std::ifstream(Asset("characters/cast.json"))).at("characters");
}

/// One byte a pixel, from the top row down; empty if the picture is missing or of another size.
std::vector<std::uint8_t> ReadAlpha(const std::string& path) {
    // Cairo returns an error surface rather than null for an unreadable file. Its width is 0, so
    // the size check below catches that case too.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(Asset(path).c_str()), cairo_surface_destroy);
    if (cairo_image_surface_get_width(surface.get()) != kSize ||
        cairo_image_surface_get_height(surface.get()) != kSize)
        return {};
    // Cairo stores such a pixel as one native 32-bit word with alpha in the top byte. Rows of 1024
    // pixels have no padding, so the picture can be read as one array.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::vector<std::uint8_t> alpha(kSize * kSize);
    std::transform(pixels, pixels + alpha.size(), alpha.data(),
                   [](std::uint32_t argb) { return argb >> 24; });
    return alpha;
}

/// For each row, the columns at which it enters and leaves the polygon.
std::vector<std::vector<double>> Crossings(const json& polygon) {
    const auto corners = polygon.get<std::vector<std::array<double, 2>>>();
    std::vector<std::vector<double>> rows(kSize);
    // The polygon's v runs upwards, so row 0 has its centre at v = 1 - 0.5 / 1024. Testing "above"
    // at both ends counts a corner shared by two edges once and skips level edges, which also
    // keeps the division from being by zero. A closed polygon thus gives an even number of
    // crossings in a row.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto [u0, v0] = corners[i];
        const auto [u1, v1] = corners[(i + 1) % corners.size()];
        for (int row = 0; row < kSize; ++row)
            if (const double v = 1 - (row + 0.5) / kSize; (v0 > v) != (v1 > v))
                rows[row].push_back(kSize * std::lerp(u0, u1, (v - v0) / (v1 - v0)));
    }
    // Edges come in polygon order. Sorting turns the crossings into pairs of enter and leave.
    for (std::vector<double>& row : rows)
        std::ranges::sort(row);
    return rows;
}

// left and top are inclusive, right and bottom exclusive. The box starts inside out, so the first
// run sets all four.
struct Region {
    int pixels = 0;
    int onScalp = 0;
    int left = kSize;
    int right = 0;
    int top = kSize;
    int bottom = 0;

    /// The detector tries at least 30 pixels of a small region and 300 of a large one, in no set order.
    double ChanceOfFalling() const {
        // This is the chance that no try hits the scalp. With half the region on the scalp, 30
        // tries give 0.5^30, about 1e-9. To get below 1e-6, a small region needs about 37% on the
        // scalp and a large one about 4.5%. pixels must not be 0.
        return std::pow(1 - double(onScalp) / pixels, pixels <= 10000 ? 30 : 300);
    }
};

/// The 4-connected regions of visible hair, flooded a run of a row at a time.
std::vector<Region> FindRegions(std::vector<std::uint8_t> picture, const json& scalp) {
    const auto crossings = Crossings(scalp);
    std::uint8_t* alpha = picture.data();
    std::vector<Region> regions;
    for (int seed = 0; seed < kSize * kSize; ++seed) {
        if (alpha[seed] <= kAlphaLock)
            continue;
        Region& region = regions.emplace_back();
        for (std::vector<int> open{seed}; !open.empty();) {
            const int y = open.back() / kSize;
            int from = open.back() % kSize;
            open.pop_back();
            std::uint8_t* row = alpha + y * kSize;
            // Another run may have erased this pixel since it was put on the list.
            if (row[from] <= kAlphaLock)
                continue;
            while (from > 0 && row[from - 1] > kAlphaLock)
                --from;
            int to = from;
            // Erases the run and notes one pixel for each stretch of hair it touches above and
            // below: the first one under the run, or one whose left neighbour is clear. Testing to
            // == from first also avoids reading before column 0.
            for (; to < kSize && row[to] > kAlphaLock; ++to) {
                row[to] = 0;
                for (const int next : {y - 1, y + 1})
                    if (next >= 0 && next < kSize && alpha[next * kSize + to] > kAlphaLock &&
                        (to == from || alpha[next * kSize + to - 1] <= kAlphaLock))
                        open.push_back(next * kSize + to);
            }
            // With crossings at 10.4 and 20.7, columns 11 to 19 count, which is 20 - 11 = 9
            // pixels. A run that misses the pair would give a negative number, hence the 0.
            for (std::size_t i = 0; i + 1 < crossings[y].size(); i += 2)
                region.onScalp += std::max(0, std::min(to, int(crossings[y][i + 1])) -
                                                  std::max(from, int(crossings[y][i]) + 1));
            // The values must follow the order of Region's fields.
            region = {region.pixels + to - from,  region.onScalp,          std::min(region.left, from),
                      std::max(region.right, to), std::min(region.top, y), std::max(region.bottom, y + 1)};
        }
    }
    return regions;
}

// The parameter is a side, used both in the file name and as the key under "sides".
class CastHair : public testing::TestWithParam<const char*> {};

TEST_P(CastHair, HangsFromTheScalpAndKeepsClearOfTheEdges) {
    const json cast = BakedCast();
    // Without this, an empty cast would pass the loop unchecked.
    ASSERT_GE(cast.size(), 45u);
    for (const json& character : cast) {
        const std::string path =
            "characters/" + character.at("type").get<std::string>() + "/" + GetParam() + "-hair.png";
        SCOPED_TRACE(path);
        const std::vector<std::uint8_t> alpha = ReadAlpha(path);
        ASSERT_FALSE(alpha.empty());
        int hair = 0;
        for (const Region& region : FindRegions(alpha, character.at("sides").at(GetParam()).at("scalp"))) {
            hair += region.pixels;
            EXPECT_LT(region.ChanceOfFalling(), 1e-6)
                << region.pixels << " pixels at " << region.left << ", " << region.top;
            // Row 0 and row 1023 must both be free of hair, or it would look cut off.
            EXPECT_GT(region.top, 0);
            EXPECT_LT(region.bottom, kSize);
            // A narrow screen shows the middle 86% only.
            EXPECT_GE(region.left, 0.07 * kSize);
            EXPECT_LE(region.right, 0.93 * kSize);
        }
        EXPECT_GT(hair, 20000) << "there must be plenty to cut";
    }
}

// Uses the side as the name of the test case, so a failure tells which side is wrong.
INSTANTIATE_TEST_SUITE_P(Sides, CastHair, testing::Values("front", "right", "back", "left"),
                         [](const auto& side) { return std::string(side.param); });

TEST(CharacterTable, NamesABadEntryAndItsFault) {
    const json good = json::parse(R"({"type": "Ada", "face": {"skin": "#E0A97E", "eyes": "#46281A"},
        "hair": {"style": "afro", "colour": "#2A2228"}, "outfit": {"cape": "#1F9E9A"}})");
    // Puts the patched entry second, after the good Ada. In a merge patch null removes a field,
    // which is how the "is missing" rows work. The type is set to Bo before the patch, so a patch
    // can still replace it.
    const auto readSecond = [&](const char* change) {
        json second = good;
        second["type"] = "Bo";
        second.merge_patch(json::parse(change));
        std::istringstream table(json{{"characters", {good, second}}}.dump());
        return bake::cast::ReadCharacterTable(table).at(1);
    };
    EXPECT_EQ(readSecond(R"({"hair": {"style": "twinKnots"}})").hair.style, bake::cast::HairStyle::TwinKnots);

    // Messages name the entry by its type, or by its place counted from 1 if it has none. They are
    // matched as substrings, so the list of styles may go on after "shag".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hair": {"style": "beehive"}})", "Bo: hair.style must be one of loose, shag"},
        {R"({"hair": {"length": 1.5}})", "Bo: hair.length must be a number from 0 to 1"},
        {R"({"hair": {"lenght": 1}})", "Bo: hair.lenght is not a known field"},
        {R"({"face": {"skin": "#E0A97G"}})", "Bo: face.skin must be a colour"},
        {R"({"face": {"eyes": null}})", "Bo: face.eyes is missing"},
        {R"({"outfit": {"wheelchair": "yes"}})", "Bo: outfit.wheelchair must be true or false"},
        {R"({"outfit": 3})", "Bo: outfit must be an object"},
        {R"({"type": "Ada"})", "Ada: type is used twice"},
        {R"({"type": "../Bo"})", "../Bo: type must be a name of letters and digits"},
        {R"({"type": null})", "entry 2: type is missing"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { readSecond(bad.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
}

} // namespace
