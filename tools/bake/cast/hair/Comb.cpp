/*
 * Makes the paths of locks and bends them into shape. Drape walks from a root in short steps,
 * correcting each one against the face, the skull and the shoulders, and smooths the result;
 * Follow samples a ready curve instead. Flick and Clump then change finished knots in place. Flick
 * counts on knots about kStep apart, as Drape leaves them, and Clump needs at least two knots in
 * each lock.
 */
#include "cast/hair/Comb.h"

#include "cast/figure/Shapes.h"

#include <array>

namespace bake::cast {
namespace {

// Both the stride of Drape and the measure by which Flick turns a length into a number of knots,
// so the two must keep sharing it.
constexpr float kStep = 0.04f;

/// By height, the azimuth within which hair would cover the face or its profile.
constexpr std::array<vec2, 9> kFaceEdge{{{-2.2f, 30},
                                         {-1.5f, 78},
                                         {-0.8f, 82},
                                         {-0.3f, 76},
                                         {0, 65},
                                         {0.22f, 48},
                                         {0.42f, 28},
                                         {0.58f, 2},
                                         {0.8f, -60}}};

// Multiplying by `roundFace` makes the chosen side positive. With -1, an azimuth of -20 and a
// limit of 48, the point counts as 20, moves 60% of the way to 36.8 and comes back as -36.8. Its
// height and its distance from the vertical axis stay the same.
vec3 LeadRoundFace(vec3 p, const Comb& comb) {
    const float azimuth = Azimuth(p) * comb.roundFace;
    const float least = Lookup(kFaceEdge, p.y) + comb.margin * Ramp(0.6f, 0.1f, p.y);
    if (comb.roundFace == 0 || azimuth >= least || azimuth < -80)
        return p;
    const float angle = glm::radians(mix(azimuth, least, 0.6f)) * comb.roundFace;
    const float reach = length(vec2(p.x, p.z));
    return {reach * std::sin(angle), p.y, reach * std::cos(angle)};
}

// Measures `t` by knots, not by length. The cap on `before` lets a `t` of 1 land on the last knot:
// of 5 knots it takes the fourth, with a fraction of 1.
vec3 PointAlong(std::span<const Knot> knots, float t) {
    const float place = t * (knots.size() - 1);
    const std::size_t before = std::min(std::size_t(place), knots.size() - 2);
    return mix(knots[before].position, knots[before + 1].position, place - before);
}

vec3 RestOnShoulders(const Body& body, vec3 p, float height) {
    const auto shoulders = [&](vec3 q) { return body.Shoulders(q); };
    // The clearance grows with the lock's height, so that outer locks rest on inner ones: a height
    // of 0.1 asks for 0.115.
    const float sunk = p.y < -1.1f ? 0.07f + 0.45f * height - shoulders(p) : 0;
    if (sunk <= 0)
        return p;
    // Hair slides off to the chest or the back, never down the arm.
    const vec3 normal = Normal(shoulders, p);
    return p + vec3(0.25f * normal.x, normal.y, normal.z + 0.5f * Sign(p.z - Body::kNeckZ)) * sunk;
}

} // namespace

std::vector<Knot> Drape(const Body& body, vec3 root, const Comb& comb) {
    const auto skull = [&](vec3 p) { return body.Padded(p); };
    std::vector<Knot> knots{{root, AwayFromHead(root)}};
    vec3 p = root;
    vec3 heading = Flatten(comb.flow(p), Normal(skull, p));
    // Three knots are laid even when the root is already below the hem, since later steps divide
    // by the number of spans.
    for (float grown = kStep; knots.size() < 3 || (grown < comb.length && p.y > comb.hemY); grown += kStep) {
        heading = Unit(mix(heading, Unit(comb.flow(p)), 0.3f));
        vec3 next = LeadRoundFace(p + heading * kStep, comb);
        // At a grown length equal to `rise` the lock has 63% of its height. The lift grows with
        // the square of the length.
        const float height = comb.height * (1 - std::exp(-grown / comb.rise)) + comb.lift * grown * grown;
        const float sunk = height - skull(next);
        // A sunken point is pushed out by 80% of its error. A floating one is drawn back more
        // gently, and not at all well below `clingY`, where the lock hangs free.
        next +=
            Normal(skull, next) * sunk * (sunk > 0 ? 0.8f : 0.6f * Ramp(-0.25f, 0.25f, next.y - comb.clingY));
        next = RestOnShoulders(body, next, comb.height);
        // The corrections change the length of the step, so it is taken again at exactly kStep
        // along the corrected direction.
        heading = Unit(next - p);
        p += heading * kStep;
        knots.push_back({p, AwayFromHead(p)});
        if (knots.size() > 3 && p.y < comb.browY && std::abs(Azimuth(p)) < Lookup(kFaceEdge, p.y))
            break;
    }
    Smooth(knots, 6);
    return knots;
}

void Flick(std::vector<Knot>& knots, float amount) {
    constexpr float kBentLength = 0.6f;
    // At most 15 knots bend, and never more than half the lock. A short lock stops at a smaller
    // `t` and so bends less; at full length an amount of 0.2 moves the tip 0.2 outwards and 0.09
    // up.
    const int bent = std::min(int(kBentLength / kStep), int(knots.size()) / 2);
    for (int i = 1; i <= bent; ++i) {
        Knot& knot = knots[knots.size() - 1 - bent + i];
        const float t = i * kStep / kBentLength;
        knot.position += knot.outward * (amount * t * t) + kUp * (0.45f * std::abs(amount) * t * t * t);
        knot.outward = Unit(knot.outward + kUp * (2.5f * amount * t));
    }
}

void Clump(std::span<Lock> locks, int size, float strength) {
    std::vector<std::vector<Knot>> leaders;
    // Copies are taken because the loop below moves the locks, leaders included. `size` must be
    // above 0, or the loop would not advance.
    for (std::size_t i = 0; i < locks.size(); i += size)
        leaders.push_back(locks[i].knots);
    for (Lock& lock : locks) {
        const auto apart = [&](const std::vector<Knot>& other) {
            float sum = 0;
            for (const float t : {0.1f, 0.5f, 1.f})
                sum += distance(PointAlong(other, t), PointAlong(lock.knots, t));
            return sum;
        };
        const std::vector<Knot>& leader = *std::ranges::min_element(leaders, {}, apart);
        // Taken from the leader's root, so a whole tress shares one tone.
        lock.tone = std::sin(97 * leader.front().position.x);
        const float pull = strength * Ramp(2.f, 1.f, apart(leader));
        for (std::size_t i = 0; i < lock.knots.size(); ++i) {
            Knot& knot = lock.knots[i];
            const float t = float(i) / (lock.knots.size() - 1);
            const vec3 offset = knot.position - PointAlong(leader, t);
            // Roots stay in place, and at full pull the middle closes 35% of the gap and the tip
            // all of it. A leader is its own nearest match, so it does not move.
            knot.position -= offset * (pull * t * (0.4f + 0.6f * t));
            knot.outward = Unit(knot.outward + offset * (2.2f * pull * Ramp(0, 0.5f, t)));
        }
    }
}

std::vector<Knot> Follow(const Bezier<vec3>& curve) {
    constexpr int kKnots = 24;
    std::vector<Knot> knots;
    for (int i = 0; i <= kKnots; ++i) {
        const vec3 p = curve(float(i) / kKnots);
        knots.push_back({p, AwayFromHead(p)});
    }
    return knots;
}

} // namespace bake::cast
