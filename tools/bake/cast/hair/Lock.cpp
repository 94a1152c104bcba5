/*
 * Measures, respaces, smooths and frames a path of knots. Resample needs at least two knots,
 * Smooth and Frames at least one.
 */
#include "cast/hair/Lock.h"

namespace bake::cast {

float PathLength(std::span<const Knot> knots) {
    float sum = 0;
    for (std::size_t i = 1; i < knots.size(); ++i)
        sum += distance(knots[i - 1].position, knots[i].position);
    return sum;
}

std::vector<Knot> Resample(std::span<const Knot> knots, float step) {
    const float whole = PathLength(knots);
    // Rounding down makes spans no shorter than `step`, unless the minimum of two applies: a
    // length of 1 and a step of 0.3 give three spans of 0.333.
    const int count = std::max(2, int(whole / step));
    std::vector<Knot> even;
    std::size_t next = 1;
    float passed = 0;
    for (int i = 0; i <= count; ++i) {
        const float wanted = whole * i / count;
        const auto gap = [&] { return distance(knots[next - 1].position, knots[next].position); };
        // `next` and `passed` carry over between samples, as the wanted distance only grows.
        for (; next + 1 < knots.size() && passed + gap() < wanted; ++next)
            passed += gap();
        const float t = clamp((wanted - passed) / std::max(gap(), 1e-6f), 0.f, 1.f);
        const Knot &a = knots[next - 1], &b = knots[next];
        even.push_back({mix(a.position, b.position, t), Unit(mix(a.outward, b.outward, t))});
    }
    return even;
}

void Smooth(std::vector<Knot>& knots, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Holds the neighbour's position from before this pass, so that smoothing does not drag
        // the path one way. Both ends stay fixed.
        vec3 before = knots.front().position;
        for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
            const vec3 here = knots[i].position;
            knots[i].position = 0.5f * here + 0.25f * (before + knots[i + 1].position);
            before = here;
        }
    }
}

std::vector<Frame> Frames(std::span<const Knot> knots) {
    std::vector<Frame> frames;
    // The slight tilt keeps `up` from vanishing when the outward direction lies along the path.
    vec3 up = knots.front().outward + vec3(0.02f, 0.01f, 0.03f);
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const vec3 along =
            Unit(knots[std::min(i + 1, knots.size() - 1)].position - knots[i ? i - 1 : 0].position);
        // Carrying `up` from knot to knot avoids sudden twists, while a quarter of the outward
        // direction steers it back.
        up = Flatten(up + 0.25f * knots[i].outward, along);
        frames.push_back({up, cross(along, up)});
    }
    return frames;
}

} // namespace bake::cast
