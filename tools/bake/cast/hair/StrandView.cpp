#include "cast/hair/StrandView.h"

namespace bake::cast {
namespace {

/// Strands of a radius above this many samples are drawn and lit as round cords.
constexpr float kCord = 4.5f;

/// A segment on the screen.
struct Span {
    vec3 from;
    vec3 delta;
    float fromRadius;
    float toRadius;
    float inverseSquare;

    Span(Side side, const StrandPoint& a, const StrandPoint& b)
        : from(Project(side, a.position)), delta(Project(side, b.position) - from),
          fromRadius(a.radius * kSamplesPerUnit), toRadius(b.radius * kSamplesPerUnit),
          inverseSquare(1 / (dot(vec2(delta), vec2(delta)) + 1e-6f)) {}

    /// The offset of a sample from the nearest point of the axis, and how far along that point is.
    vec3 Nearest(int x, int y) const {
        const vec2 offset = vec2(x + 0.5f, y + 0.5f) - vec2(from);
        const float t = clamp(dot(offset, vec2(delta)) * inverseSquare, 0.f, 1.f);
        return {offset - vec2(delta) * t, t};
    }
};

} // namespace

StrandView::StrandView(const Strands& strands, Side side, Grid<float> figureDepth)
    : strands(strands), side(side), depth(std::move(figureDepth)) {
    for (int segment = 1; segment < int(strands.size()); ++segment)
        if (strands[segment].joinsPrevious)
            Fill(segment);
}

void StrandView::Fill(int segment) {
    const Span span(side, strands[segment - 1], strands[segment]);
    const float radius = std::max(span.fromRadius, span.toRadius);
    const vec3 to = span.from + span.delta;
    const ivec2 low = max(ivec2(min(vec2(span.from), vec2(to)) - radius + 0.5f), 0);
    const ivec2 high = min(ivec2(max(vec2(span.from), vec2(to)) + radius + 0.5f), kSampleSize);
    const float nearest = std::max(span.from.z, to.z) + (radius > kCord ? radius / kSamplesPerUnit : 0);

    // Each row is searched only where the line crosses it.
    const bool steep = std::abs(span.delta.y) > 1;
    const float slope = steep ? span.delta.x / span.delta.y : 0;
    const float reach = steep ? radius * std::sqrt(1 + slope * slope) + 0.5f : kSampleSize;
    for (int y = low.y; y < high.y; ++y) {
        const float crossing = span.from.x + slope * (y + 0.5f - span.from.y);
        const int end = std::min(high.x, int(crossing + reach));
        for (int x = std::max(low.x, int(crossing - reach + 1)); x < end; ++x) {
            if (depth(x, y) > nearest)
                continue;
            const vec3 at = span.Nearest(x, y);
            const float here = mix(span.fromRadius, span.toRadius, at.z);
            const float inside = here * here - at.x * at.x - at.y * at.y;
            if (inside < 0)
                continue;
            const float z = span.from.z + span.delta.z * at.z +
                            (radius > kCord ? std::sqrt(inside) / kSamplesPerUnit : 0);
            if (z > depth(x, y)) {
                depth(x, y) = z;
                segmentAt(x, y) = segment;
            }
        }
    }
}

std::optional<StrandSample> StrandView::At(int x, int y) const {
    const int segment = segmentAt(x, y);
    if (segment == 0)
        return std::nullopt;
    const StrandPoint &a = strands[segment - 1], &b = strands[segment];
    const Span span(side, a, b);
    const vec3 at = span.Nearest(x, y);
    vec3 normal = TurnToLamps(side, mix(a.normal, b.normal, at.z));
    // Hair that is seen from within still catches some light from the room.
    normal.z = std::max(normal.z, -0.25f) + 0.15f;
    if (const float radius = mix(span.fromRadius, span.toRadius, at.z); radius > kCord) {
        const vec2 round = vec2(side == Side::Right ? -at.x : at.x, -at.y) / radius;
        normal += 1.4f * vec3(round, std::sqrt(std::max(0.f, 1 - dot(round, round))));
    }
    // The direction is eased from segment to segment, or highlights would come in blocks.
    const bool last = segment + 1 == int(strands.size()) || !strands[segment + 1].joinsPrevious;
    const vec3 leaving = b.position - (a.joinsPrevious ? strands[segment - 2] : a).position;
    const vec3 arriving = (last ? b : strands[segment + 1]).position - a.position;
    return StrandSample{Unit(normal), TurnToLamps(side, Unit(mix(leaving, arriving, at.z))),
                        mix(a.colour, b.colour, at.z), a.gloss, a.glint};
}

} // namespace bake::cast
