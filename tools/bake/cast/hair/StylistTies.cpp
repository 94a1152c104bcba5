/*
 * Draws hair back to one or two ties and builds what hangs from or sits on them. `Tied` places the
 * ties on the skull, sends each root to the fringe or through `Gather`, and then calls `Tail`,
 * `Puff` or `Bun` for each tie. `Tail` passes a spine to `Plait` or `Bunch`. The results are
 * appended to `locks`, and the helpers share `random`, so changing the order of calls changes the
 * hair.
 */
#include "cast/figure/Shapes.h"
#include "cast/hair/Stylist.h"

namespace bake::cast {
namespace {

/// The direction of the tie from the middle of the skull; a pair is mirrored.
vec3 TieDirection(HairStyle style, bool plaited) {
    switch (style) {
    case HairStyle::Ponytail:
        return Unit({0.22f, 0.74f, -0.7f});
    case HairStyle::Pigtails:
        return plaited ? Unit({0.8f, -0.42f, -0.5f}) : Unit({0.8f, 0.55f, -0.35f});
    case HairStyle::TopKnot:
        return Unit({0, 0.88f, -0.48f});
    // Twin knots are placed here.
    default:
        return Unit({0.66f, 0.76f, -0.2f});
    }
}

/// A circle's axes at right angles to `axis`.
Frame Across(vec3 axis) {
    // The reference leans mostly along z, away from the tie directions above; one parallel to
    // `axis` would leave no sideways part to build on.
    const vec3 up = Flatten({0.1f, 0.2f, 1}, axis);
    return {up, cross(axis, up)};
}

} // namespace

void Stylist::Tied() {
    const bool pair = hair.style == HairStyle::Pigtails || hair.style == HairStyle::TwinKnots;
    const bool hanging = hair.style == HairStyle::Ponytail || hair.style == HairStyle::Pigtails;
    const vec3 direction = TieDirection(hair.style, hair.texture == HairTexture::Braids);
    // The tie sits 0.09 outside the point where a ray from the middle of the skull leaves it.
    const vec3 first = Exit([&](vec3 p) { return body.Skull(p); }, vec3(0), direction) + direction * 0.09f;
    const vec3 second = first * vec3(-1, 1, 1);
    const bool locs = hair.texture == HairTexture::Locs;
    // The fringe has first claim on a root; with a pair, the rest go to the tie on their own side.
    for (const vec3 root : growth.Roots(&Growth::Mane, locs ? 520 : 1500, random))
        if (!AddToFringe(root))
            Gather(root, pair && root.x < 0 ? second : first);

    // A pair shares the hair, so each part is smaller: at volume 0.5 the size is 1 for a single
    // tie and 0.82 for each of two.
    const float size = mix(0.8f, 1.2f, hair.volume) * (pair ? 0.82f : 1);
    for (const vec3 tie : pair ? std::vector{first, second} : std::vector{first}) {
        if (hanging)
            Tail(tie, size);
        else if (hair.texture == HairTexture::Coils)
            Puff(tie, (pair ? 0.6f : 0.58f) * size);
        else
            Bun(tie, 0.47f * size);
    }
}

void Stylist::Gather(vec3 root, vec3 tie) {
    constexpr int kKnots = 30;
    const auto skull = [&](vec3 p) { return body.Skull(p); };
    const float height = (0.05f + 0.08f * hair.volume) * random.Between(0.7f, 1.15f);
    // Hair bound for a low tie goes over the ear, not across it.
    const vec3 detour = kUp * (0.75f * Ramp(0.1f, -0.3f, tie.y) * Ramp(-0.2f, 0.4f, root.z));
    const vec3 end = tie + random.Jitter(0.07f);
    std::vector<Knot> knots;
    for (int i = 0; i <= kKnots; ++i) {
        const float t = float(i) / kKnots;
        // The bump 4t²(1 - t) is zero at both ends, so the detour moves neither root nor tie. It
        // peaks at t = 2/3 with about 0.59, nearer the tie.
        const vec3 direction = Unit(mix(root, end, t) + detour * (4 * t * t * (1 - t)));
        // At volume 0.5 a lock arrives 0.10 to 0.14 off the skull, which is enough to cover the
        // tie at 0.09.
        const float standOff = height * Ramp(-0.05f, 0.4f, t) + 0.04f * Ramp(0.8f, 1, t);
        // Each knot is put back on the skull's surface, since a straight line from root to tie
        // would cut through the head.
        knots.push_back({Exit(skull, vec3(0), direction) + direction * standOff, direction});
    }
    Smooth(knots, 2);
    Lock& lock = Add(std::move(knots));
    lock.dyed = false;
    lock.tone = random.Within(1.5f);
    // Except for locs, even curly hair is laid as flat, straight strips, as if pulled tight.
    if (hair.texture != HairTexture::Locs) {
        lock.texture = HairTexture::Straight;
        lock.radius = 0.085f;
        lock.flatness = 0.3f;
        lock.tip = 0.5f;
    }
}

void Stylist::Band(vec3 centre, vec3 axis, float radius) {
    constexpr int kKnots = 40;
    const Frame frame = Across(axis);
    Lock band{.radius = 0.06f, .onScalp = false, .colour = hair.band};
    // The last knot repeats the angle of the first, which closes the ring.
    for (int i = 0; i <= kKnots; ++i) {
        const vec3 outward = frame.Round(kTurn * i / kKnots);
        band.knots.push_back({centre + outward * radius, outward});
    }
    locks.push_back(std::move(band));
}

void Stylist::Tail(vec3 tie, float fullness) {
    const vec3 axis = Unit(tie);
    const vec3 level = Unit({axis.x, 0, axis.z});
    const float hemY = mix(-1.1f, -2.55f, hair.length);
    if (hair.texture == HairTexture::Braids) {
        const vec3 end =
            hair.style == HairStyle::Pigtails ? vec3(tie.x * 1.3f, hemY, 1.02f) : vec3(0.3f, hemY, -1.45f);
        const vec3 waist =
            hair.style == HairStyle::Pigtails ? vec3(tie.x * 1.4f, -1.45f, 0.65f) : vec3(0.5f, 0.3f, -1.7f);
        // The second point rises further from a high tie: a ponytail's goes about 0.8 along the
        // axis, a low pigtail's only 0.3, before the plait turns down.
        Plait(Follow({tie - axis * 0.12f, tie + axis * (0.3f + 0.7f * std::max(axis.y, 0.f)), waist, end}),
              0.23f * fullness);
        // `Plait` puts a band at its own end, so the one below is for loose tails.
        return;
    }
    const bool single = hair.style == HairStyle::Ponytail;
    const vec3 foot = single ? vec3(1.05f, hemY, -1.4f) : level * 1.45f + kUp * hemY;
    // Even spacing matters because `Bunch` takes a knot's index as its distance along the tail.
    const std::vector<Knot> spine =
        Resample(Follow({tie - axis * 0.05f, tie + axis * (single ? 1.25f : 0.95f),
                         vec3(foot.x * 1.05f, 0.5f, foot.z * (single ? 1.15f : 1)), foot}),
                 0.04f);
    Bunch(spine, fullness);
    Band(tie + axis * 0.1f, axis, 0.19f);
}

void Stylist::Bunch(const std::vector<Knot>& spine, float fullness) {
    const std::vector<Frame> frames = Frames(spine);
    const std::size_t first = locks.size();
    const int count = hair.texture == HairTexture::Locs ? 36 : 70;
    for (int i = 0; i < count; ++i) {
        // The square root spreads the locks evenly over the round section; without it they would
        // crowd in the middle.
        const float ring = std::sqrt((i + 0.5f) / count);
        const float twist = random.Within(0.7f);
        // Outer locks may stop up to 35% early, which thins the end of the tail. `kept` never
        // exceeds the spine, so the indices below stay in range.
        const int kept = int(spine.size() * random.Between(1 - 0.35f * ring, 1));
        std::vector<Knot> knots;
        for (int k = 0; k < kept; ++k) {
            const float t = float(k) / spine.size();
            const vec3 outward = frames[k].Round(2.4f * i + twist * t);
            // At fullness 1 the tail is 0.1 wide at the tie, 0.34 from about a third of the way,
            // and 0.22 at the tip.
            const float swell =
                0.1f + 0.24f * fullness * Ramp(0.02f, 0.35f, t) * (1 - 0.5f * Ramp(0.55f, 1, t));
            knots.push_back({spine[k].position + outward * (ring * swell), outward});
        }
        Lock& lock = Add(std::move(knots));
        lock.radius = std::min(lock.radius, 0.1f);
        lock.root = 0.3f;
        lock.onScalp = false;
        Flick(lock.knots, random.Between(0, 0.14f));
    }
    FormTresses(5, 0.6f, first);
}

void Stylist::Plait(const std::vector<Knot>& spine, float radius) {
    const std::vector<Knot> knots = Resample(spine, 0.03f);
    // Keeps 12 knots past the tie, about 0.36 of length, for the loose end. The spine must
    // therefore give at least 13 knots.
    const auto tied = knots.end() - 13;
    locks.push_back({.knots = {knots.begin(), tied + 1},
                     .texture = HairTexture::Braids,
                     .radius = radius,
                     .tip = 0.55f,
                     .onScalp = false});
    const vec3 axis = Unit(knots.back().position - tied->position);
    Band(tied->position, axis, radius * 0.4f);
    for (int i = 0; i < 12; ++i) {
        const vec3 outward = Across(axis).Round(2.4f * i);
        // Starts a little above the tie, so that the band hides the ends of the tuft.
        const vec3 from = tied->position - axis * 0.05f;
        const vec3 to = knots.back().position + outward * (0.5f * radius) - axis * random.Between(0, 0.1f);
        Lock tuft{.knots = Follow({from, mix(from, to, 0.3f), mix(from, to, 0.7f) + outward * 0.1f, to}),
                  .radius = 0.06f,
                  .onScalp = false};
        for (Knot& knot : tuft.knots)
            knot.outward = outward;
        locks.push_back(std::move(tuft));
    }
}

void Stylist::Bun(vec3 tie, float radius) {
    constexpr int kKnots = 30;
    const vec3 axis = Unit(tie);
    const Frame frame = Across(axis);
    const vec3 centre = tie + axis * (0.68f * radius);
    const int count = IsCorded() ? 26 : 44;
    for (int i = 0; i < count; ++i) {
        const float reach = radius * random.Between(0.86f, 1.05f);
        const float start = kTurn * i / count + random.Within(0.1f);
        std::vector<Knot> knots;
        for (int k = 0; k <= kKnots; ++k) {
            const float t = float(k) / kKnots;
            // Runs from the underside of the ball almost to its outer pole at about 1.57. With the
            // 0.2 flattening, the lower end lies about 0.73 radii below the centre, just under the
            // tie, as the centre is 0.68 radii above it.
            const float latitude = mix(-1.15f, 1.5f, t);
            const vec3 outward =
                frame.Round(start + Sign(tie.x) * 2.6f * t) * std::cos(latitude) + axis * std::sin(latitude);
            knots.push_back({centre + (outward - axis * (0.2f * dot(outward, axis))) * reach *
                                          (1 - 0.2f * Ramp(0.8f, 1, t)),
                             outward});
        }
        Lock& lock = Add(std::move(knots));
        lock.onScalp = false;
        lock.tip = 0.6f;
        if (!IsCorded()) {
            lock.texture = HairTexture::Straight;
            lock.radius = 0.1f;
        }
    }
    Band(tie + axis * 0.04f, axis, 0.74f * radius);
}

void Stylist::Puff(vec3 tie, float radius) {
    constexpr int kCount = 280;
    const vec3 axis = Unit(tie);
    const vec3 centre = tie + axis * (0.5f * radius);
    for (int i = 0; i < kCount; ++i) {
        // Leaves out directions that point back at the head. The lowest kept ends lie about 0.47
        // radii below the centre, still just beyond the tie.
        const vec3 outward = SpreadDirection(i, kCount);
        if (dot(outward, axis) < -0.45f)
            continue;
        Lock& lock =
            Add({{centre, outward}, {centre + outward * (radius * random.Between(0.86f, 1.04f)), outward}});
        lock.onScalp = false;
        lock.tip = 1;
    }
    Band(tie - axis * 0.02f, axis, 0.72f * radius);
}

} // namespace bake::cast
