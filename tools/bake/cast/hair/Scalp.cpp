#include "cast/hair/Scalp.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace bake::cast {
namespace {

using Mask = Grid<float>;
/// Pixels that join by their sides, in no order.
using Region = std::vector<ivec2>;

constexpr std::array<ivec2, 4> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
/// The game sees a pixel whose alpha byte is above 13.
constexpr float kVisible = 13.5f / 255;
constexpr std::size_t kLargestWisp = 500;

template <typename Predicate>
std::vector<Region> FindRegions(int size, Predicate isOn) {
    Grid<std::uint8_t> open = Tabulate(size, size, [&](int x, int y) { return std::uint8_t(isOn(x, y)); });
    std::vector<Region> regions;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!std::exchange(open(x, y), 0))
                continue;
            Region& region = regions.emplace_back(1, ivec2(x, y));
            for (std::size_t i = 0; i < region.size(); ++i)
                for (const ivec2 step : kSteps)
                    if (const ivec2 next = region[i] + step;
                        open.Contains(next.x, next.y) && std::exchange(open(next.x, next.y), 0))
                        region.push_back(next);
        }
    return regions;
}

/// The game tries at least 30 pixels of a small region and 300 of a large one; these shares leave it
/// next to no chance of missing.
float ShareNeeded(const Region& region) {
    return region.size() <= 10000 ? 0.45f : 0.06f;
}

bool IsHeld(const Region& region, const Mask& scalp) {
    return std::ranges::count_if(region, [&](ivec2 p) { return scalp(p.x, p.y) > 0.5f; }) >=
           ShareNeeded(region) * region.size();
}

Mask Widen(const Mask& mask) {
    Mask wide = Blur(mask, 7);
    for (float& value : wide.cells)
        value = value > 0.08f;
    return wide;
}

/// Lays a narrow strip from a region's first pixel to the nearest pixel of another.
void Bridge(Mask& mask, const Region& from, const Region& to) {
    const auto nearest = [](const Region& region, vec2 target) {
        return vec2(std::ranges::min(region, {}, [&](ivec2 p) { return distance(vec2(p), target); }));
    };
    const vec2 end = nearest(to, from.front());
    const vec2 start = nearest(from, end);
    const int steps = int(distance(start, end)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const ivec2 p(mix(start, end, float(i) / steps));
        for (int y = p.y - 4; y <= p.y + 4; ++y)
            for (int x = p.x - 4; x <= p.x + 4; ++x)
                if (mask.Contains(x, y))
                    mask(x, y) = 1;
    }
}

/// Walks round the mask's topmost island along the pixels' edges, with the island on the right.
std::vector<vec2> TraceOutline(const Mask& mask) {
    const int first = int(std::ranges::find(mask.cells, 1.f) - mask.cells.begin());
    const ivec2 start(first % mask.width, first / mask.width);
    constexpr std::array<ivec2, 4> kAheadRight{{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}};
    const auto isOn = [&](ivec2 p) { return mask.Contains(p.x, p.y) && mask(p.x, p.y) > 0; };
    std::vector<vec2> outline;
    ivec2 corner = start;
    int heading = 0;
    do {
        outline.emplace_back(corner);
        corner += kSteps[heading];
        if (!isOn(corner + kAheadRight[heading]))
            heading = (heading + 1) % 4;
        else if (isOn(corner + kAheadRight[(heading + 3) % 4]))
            heading = (heading + 3) % 4;
    } while (corner != start);
    return outline;
}

/// Keeps the first point of the path, and those that bend it by more than a pixel or two.
void Simplify(std::span<const vec2> path, std::vector<vec2>& kept) {
    const vec2 chord = path.back() - path.front();
    const auto offChord = [&](vec2 p) {
        const float t = clamp(dot(p - path.front(), chord) / (dot(chord, chord) + 1e-6f), 0.f, 1.f);
        return distance(p, path.front() + chord * t);
    };
    const auto farthest = std::ranges::max_element(path, {}, offChord);
    if (offChord(*farthest) < 2.5f)
        return kept.push_back(path.front());
    Simplify({path.begin(), farthest + 1}, kept);
    Simplify({farthest, path.end()}, kept);
}

} // namespace

std::vector<vec2> FitScalp(Picture& hair, const Grid<float>& rooted) {
    const int size = hair.width;
    Mask roots = Tabulate(size, size, [&](int x, int y) { return float(rooted(x, y) > 0.5f); });
    const Mask natural = Widen(roots);
    for (Region& region : FindRegions(size, [&](int x, int y) { return hair(x, y).a >= kVisible; })) {
        if (region.size() <= kLargestWisp) {
            for (const ivec2 p : region)
                hair(p.x, p.y) = vec4(0);
        } else if (!IsHeld(region, natural)) {
            // It comes out from behind something, so it hangs by its top.
            std::ranges::stable_sort(region, {}, [](ivec2 p) { return p.y; });
            for (const ivec2 p : std::span(region).first(std::size_t(region.size() * ShareNeeded(region))))
                roots(p.x, p.y) = 1;
        }
    }

    Mask scalp = Widen(roots);
    const std::vector<Region> islands = FindRegions(size, [&](int x, int y) { return scalp(x, y) > 0; });
    if (islands.empty())
        throw std::runtime_error("no scalp can be seen");
    const Region& largest = *std::ranges::max_element(islands, {}, &Region::size);
    for (const Region& island : islands)
        if (&island != &largest)
            Bridge(scalp, island, largest);

    std::vector<vec2> outline = TraceOutline(scalp);
    outline.push_back(outline.front());
    std::vector<vec2> polygon;
    Simplify(outline, polygon);
    return polygon;
}

} // namespace bake::cast
