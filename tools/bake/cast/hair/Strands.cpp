/*
 * Turns guide locks into chains of points that draw as hair. `SpinAll` takes the locks in order;
 * `Spin` settles the colours and highlight shift of one, reshapes its path by texture and hands it
 * to a builder. The builders all lay strands through `Add`, which appends to the shared list and
 * reads the colours and shift that `Spin` left in the members, so those must be set first. All
 * random draws come from one generator, so an extra draw for one lock changes the locks after it.
 */
#include "cast/hair/Strands.h"

namespace bake::cast {
namespace {

constexpr float kStrandRadius = 0.0058f;

/// For each unit of a lock's radius.
constexpr float kStrandsAUnit = 360;

class Spinner {
public:
    Spinner(const Character& character, const Growth& growth)
        : hair(character.hair), growth(growth), random(character.type) {}

    Strands SpinAll(const Locks& locks) {
        for (const Lock& lock : locks)
            Spin(lock);
        return std::move(strands);
    }

private:
    /// What a strand is at one knot: its offset from the guide, the way it faces, and its radius.
    struct Place {
        vec3 offset;
        vec3 facing;
        float radius;
    };

    void Spin(const Lock& lock) {
        const bool streaked = hair.streaks && random.Chance(0.22f);
        // Dark hair varies more than fair hair. With a luma of 0.15 the last factor is 1 and a
        // tone of 1 adds 7%; with a luma of 0.65 it is 0.5 and the same tone adds 3.5%.
        rootColour = (streaked ? *hair.streaks : hair.colour) *
                     (1 + (random.Within(0.08f) + 0.07f * lock.tone) * (1.15f - Luma(hair.colour)));
        tipColour = lock.dyed && hair.tips ? *hair.tips * (1 + 0.05f * lock.tone) : rootColour * 1.05f;
        glint = random.Within(0.06f);
        if (lock.colour)
            return Ribbon(lock);
        switch (lock.texture) {
        case HairTexture::Straight:
            return Bundle(Waved(lock, 0.012f, 1.7f));
        case HairTexture::Wavy:
            return Bundle(Waved(lock, 0.075f, 1.15f));
        case HairTexture::Ringlets:
            return Bundle(Curled(lock));
        case HairTexture::Coils:
            return Coils(lock);
        case HairTexture::Locs:
            return Loc(Waved(lock, 0.018f, 0.7f));
        case HairTexture::Braids:
            return Braid(lock);
        }
    }

    /// Adds one strand over the first `share` of a path; `place(knot, t)` has t run from root to tip.
    template <typename Placer>
    void Add(std::span<const Knot> knots, float share, float tone, float gloss, Placer place) {
        // At least two points are laid, which keeps `count - 1` above zero and gives the strand a
        // segment, so a path needs two knots or more. With 40 knots and a share of 0.9, 36 points
        // are laid and t reaches 1 at knot 35.
        const int count = std::max(2, int(knots.size() * std::min(share, 1.f)));
        const float shift = glint + random.Within(0.045f);
        for (int i = 0; i < count; ++i) {
            const Place at = place(i, float(i) / (count - 1));
            // The blend goes by the share of the whole path and not by t, so a strand that is cut
            // short stops part of the way to the tip colour.
            const Colour colour =
                mix(rootColour, tipColour, Ramp(0.3f, 0.9f, float(i) / knots.size())) * tone;
            strands.push_back({knots[i].position + at.offset, Unit(knots[i].outward + at.facing), colour,
                               at.radius, gloss, shift, i > 0});
        }
    }

    float Tone(float spread) { return 1 + random.Within(spread) * (1.22f - Luma(rootColour)); }

    /// Neighbouring locks wave together, because the phase goes by height.
    Lock Waved(Lock lock, float depth, float wavelength) {
        lock.knots = Resample(lock.knots, 0.045f);
        // The frames are taken before any knot moves, so the wave swings about the original path
        // and not about itself.
        const std::vector<Frame> frames = Frames(lock.knots);
        const vec3 root = lock.knots.front().position;
        const float start = random.Within(0.3f) + 1.2f * root.z + 1.5f * root.x;
        for (std::size_t i = 0; i < lock.knots.size(); ++i) {
            Knot& knot = lock.knots[i];
            const float phase = start + kTurn * (knot.position.y + 0.3f * knot.position.z) / wavelength;
            // The swing grows to its full depth at knot 18, about 0.8 units down the path, so the
            // root stays where it grew. It is also wider low down than near the crown.
            const float swing =
                depth * Ramp(1, 18, float(i)) * mix(0.45f, 1.15f, Ramp(0.9f, -0.6f, knot.position.y));
            // The outward part runs between 1.1 and -0.5 of the swing, so a wave bulges from the
            // head more than it dips towards it. The sign mirrors the sideways part on the two
            // sides.
            knot.position += (frames[i].across * Sign(root.x) * std::sin(phase) +
                              frames[i].up * (0.8f * std::cos(phase) + 0.3f)) *
                             swing;
            knot.outward = Unit(knot.outward + kUp * (5 * swing * std::sin(phase)));
        }
        return lock;
    }

    Lock Curled(Lock lock) {
        constexpr float kStep = 0.02f;
        lock.knots = Resample(lock.knots, kStep);
        const std::vector<Frame> frames = Frames(lock.knots);
        // Neighbours that wind opposite ways would look plaited.
        const float turning =
            Sign(lock.knots.front().position.x) * kTurn * kStep / random.Between(0.3f, 0.42f);
        const float phase = random.Between(0, kTurn);
        for (std::size_t i = 0; i < lock.knots.size(); ++i) {
            // One full winding takes 0.3 to 0.42 units of path, which is 15 to 21 knots at this
            // step.
            const vec3 round = frames[i].Round(phase + turning * i);
            const float open = Ramp(0, std::min(34.f, 0.4f * lock.knots.size()), float(i));
            lock.knots[i].position += round * (0.85f * lock.radius * open *
                                               (1 - 0.3f * Ramp(-25, 0, float(i) - lock.knots.size())));
            lock.knots[i].outward = Unit(lock.knots[i].outward + round * (0.9f * open));
        }
        // This must follow the loop, which sizes the coil by the lock's own radius. A radius of
        // 0.1 with a root of 1 becomes a bundle of radius 0.08 that starts at 0.136 on the scalp.
        lock.radius *= 0.8f;
        lock.root *= 1.7f;
        lock.flatness = 0.75f;
        lock.tip = 0.15f;
        return lock;
    }

    // Tries 360 strands for each unit of radius, 45 for a radius of 0.125, and lays fewer where
    // some are rejected at the hairline. The lock needs at least three knots, because `Stagger`
    // reads the third.
    void Bundle(const Lock& lock) {
        const std::vector<Frame> frames = Frames(lock.knots);
        const float whole = PathLength(lock.knots);
        for (int n = int(lock.radius * kStrandsAUnit); n > 0; --n) {
            const float angle = random.Between(0, kTurn);
            const vec2 seat = vec2(std::cos(angle), std::sin(angle)) * std::sqrt(random.Between(0.15f, 1));
            const vec3 root = lock.knots[0].position + frames[0].across * (seat.x * lock.radius * lock.root);
            // The random threshold thins the hairline gradually: a mane value above 0.7 keeps
            // every strand and one below 0.15 keeps none.
            if (lock.onScalp && growth.Mane(root) < random.Between(0.15f, 0.7f))
                continue;
            const std::size_t first = strands.size();
            AddToBundle(lock, frames, whole, seat);
            Stagger(strands[first], lock);
        }
    }

    /// `seat` is the strand's place in the cross-section of a lock that is `whole` long.
    void AddToBundle(const Lock& lock, std::span<const Frame> frames, float whole, vec2 seat) {
        // These keep the end about the same size on long and short locks. One that is 3 long
        // gathers from 0.67 of its path, which is its last unit; one of 1.33 or less gathers from
        // 0.25.
        const float endShare = std::min(1.f, 1.5f / whole);
        const float taperFrom = std::max(0.25f, 1 - 1 / whole);
        const float stray = random.Chance(0.006f) ? Sign(seat.x) * random.Between(0.6f, 1.6f) : 0;
        const float radius = kStrandRadius * (stray != 0 ? 0.5f : random.Between(0.8f, 1.35f));
        // Towards the end, strands part into three wisps, the outer ones shorter.
        const float wisp = std::round(seat.x * 1.4f) * (0.22f + lock.tip);
        // For a lock 3 long with a tip of 0.15, a seat at x = 0.5 falls in the outer wisp at 0.37,
        // and the strand ends 4% to 10% early. A tip above 0.5 makes the last factor negative, so
        // the outer wisps then reach further than the middle one.
        const float shortfall =
            endShare * (random.Between(0, 0.12f) + 0.3f * std::abs(wisp) * (1 - 2 * lock.tip));
        const float gloss = random.Between(0.55f, 1.15f);
        Add(lock.knots, 1 - shortfall, Tone(0.13f), gloss, [&](int i, float t) {
            const float along = float(i) / lock.knots.size();
            const float girth = lock.radius * mix(lock.root, 1.f, Ramp(0, 0.25f, along));
            const float gathered = (1 - 0.6f * lock.tip) * Ramp(taperFrom, 1.03f, along);
            const vec3 across = frames[i].across * (mix(seat.x, wisp, gathered) + stray * t * t);
            const vec3 up = frames[i].up * (seat.y * lock.flatness * Ramp(-1, 4, float(i)) * (1 - gathered));
            const float body = Ramp(1, 1 - 0.3f * endShare, t) * Ramp(-1, 2, float(i));
            return Place{(across + up) * girth, (across + up) * 0.45f, radius * mix(0.3f, 1.f, body)};
        });
    }

    /// Moves a strand's root back along the skin, so that a lock does not start in a straight edge.
    void Stagger(StrandPoint& root, const Lock& lock) {
        const Knot& knot = lock.knots[0];
        const vec3 along = Flatten(lock.knots[2].position - knot.position, knot.outward);
        const vec3 earlier = root.position - along * random.Between(0, 0.12f) + 0.008f * knot.outward;
        // A place with a rooted value above 0.6 is always taken and one below 0.1 never is;
        // otherwise the root stays where it was laid.
        if (growth.Rooted(earlier) > random.Between(0.1f, 0.6f))
            root.position = earlier;
    }

    /// Many small springs round a dark core, which keeps the mass solid.
    void Coils(const Lock& lock) {
        const auto width = [&](float t) { return lock.radius * mix(lock.root, std::max(lock.tip, 0.7f), t); };
        const float whole = PathLength(lock.knots);
        Add(Resample(lock.knots, 0.03f), 1 - 0.085f / whole, 0.85f, 0, [&](int, float t) {
            return Place{{}, {}, 0.55f * width(t) * Ramp(-0.1f, 0.25f, t)};
        });
        // The step is this fine because a spring turns 0.65 to 0.9 radians at each knot, which
        // leaves 7 to 10 knots for a winding of about 0.08 to 0.11 units.
        const std::vector<Knot> knots = Resample(lock.knots, 0.011f);
        const std::vector<Frame> frames = Frames(knots);
        for (int n = 0; n < (whole < 0.45f ? 16 : 12); ++n) {
            const float angle = random.Between(0, kTurn);
            const float ring = std::sqrt(random.Between(0.05f, 0.8f));
            const float phase = random.Between(0, kTurn);
            const float turning = Sign(random.Within(1)) * random.Between(0.65f, 0.9f);
            const float spring = random.Between(0.02f, 0.036f);
            Add(knots, random.Between(0.92f, 1.01f) - 0.1f * ring * ring, Tone(0.2f) * 1.12f, 0.42f,
                [&](int i, float t) {
                    const vec3 seat = frames[i].Round(angle) * ring;
                    const vec3 round = frames[i].Round(phase + turning * i);
                    return Place{seat * width(t) + round * (spring * Ramp(-3, 6, float(i))),
                                 seat * 0.4f + round * 0.25f, kStrandRadius * 1.05f};
                });
        }
    }

    void Loc(const Lock& lock) {
        const std::vector<Knot> knots = Resample(lock.knots, 0.02f);
        const std::vector<Frame> frames = Frames(knots);
        const float phase = random.Between(0, kTurn);
        const auto girth = [&](int i) {
            // Rounds off the last four knots, with factors of about 0.91, 0.76, 0.57 and 0.27. The
            // 0.7 keeps the final one above zero.
            const float end = std::sqrt(std::min(1.f, (knots.size() - i - 0.7f) / 4));
            return lock.radius * end * Ramp(-4, 4, float(i)) *
                   (0.95f + 0.07f * std::sin(phase + 0.7f * i) + 0.05f * std::sin(0.27f * i));
        };
        Add(knots, 1, 0.95f, 0.15f, [&](int i, float) { return Place{{}, {}, girth(i) * 0.95f}; });
        for (int n = 0; n < 9; ++n) {
            const float start = random.Between(0, kTurn);
            const float turning = random.Between(0.3f, 0.6f);
            Add(knots, 1, Tone(0.3f) * 1.1f, 0.4f, [&](int i, float) {
                const vec3 round = frames[i].Round(start + turning * i);
                return Place{round * girth(i), round * 1.6f, kStrandRadius * 0.9f};
            });
        }
    }

    /// Three cords that each swing across once and over and under twice in every period.
    void Braid(const Lock& lock) {
        // A thick plait is made of darker cords covered with loose strands; in a thin one the
        // cords alone stand for the hair.
        const bool thick = lock.radius > 0.1f;
        const float period = lock.radius * (thick ? 4.2f : 5);
        constexpr int kKnotsAPeriod = 16;
        std::vector<Knot> spine = Resample(lock.knots, period / kKnotsAPeriod);
        if (thick)
            for (Knot& knot : spine)
                knot.outward = Unit({0.8f * Sign(knot.position.x), 0, Sign(spine.back().position.z)});
        // This must come after the facing is changed, because the frames keep `up` near to
        // `outward`.
        const std::vector<Frame> frames = Frames(spine);
        for (int cord = 0; cord < 3; ++cord) {
            Lock strand{.knots = spine,
                        .radius = lock.radius * 0.56f,
                        .flatness = 0.9f,
                        .tip = lock.tip,
                        .root = 0.6f,
                        .onScalp = false};
            for (std::size_t i = 0; i < spine.size(); ++i) {
                // The cords run a third of a period apart. When one is at the middle, the other
                // two stand 0.87 to either side, one 0.43 above and one 0.43 below, so they pass
                // over and under.
                const float phase = kTurn * (float(i) / kKnotsAPeriod + cord / 3.f);
                const vec3 swing =
                    frames[i].across * std::sin(phase) + frames[i].up * (0.5f * std::sin(2 * phase));
                strand.knots[i].position += swing * (0.62f * lock.radius * Ramp(-4, 8, float(i)) *
                                                     mix(1.f, 0.55f, Ramp(0.6f, 1, float(i) / spine.size())));
                // A plait is seen from both of its faces, so it is lit as if it faced sideways.
                const vec3 facing =
                    thick ? vec3(spine[i].outward.x, 0.3f, 0.2f * spine[i].outward.z) : spine[i].outward;
                strand.knots[i].outward = Unit(facing + 0.5f * swing);
            }
            Add(strand.knots, 1, thick ? 0.8f : 1.1f, 0.7f, [&](int i, float t) {
                return Place{{},
                             {},
                             strand.radius * (thick ? 0.7f : 1) * mix(1.f, 0.55f, Ramp(0.7f, 1, t)) *
                                 Ramp(-3, 3, float(i))};
            });
            // `Bundle` is called directly and not through `Spin`, so the strands keep the colours
            // of the whole plait. With a lock radius of 0.2, each pass lays 40 strands along a
            // cord.
            if (thick)
                for (int pass = 0; pass < 2; ++pass)
                    Bundle(strand);
        }
    }

    void Ribbon(const Lock& lock) {
        rootColour = tipColour = *lock.colour;
        Add(lock.knots, 1, 1.1f, 0.2f, [&](int i, float) {
            return Place{{}, {}, lock.radius * (1 + 0.1f * std::sin(kPi * i / 2))};
        });
    }

    const Hair& hair;
    const Growth& growth;
    Random random;
    Strands strands;
    Colour rootColour{};
    Colour tipColour{};
    float glint = 0;
};

} // namespace

Strands SpinStrands(const Locks& locks, const Character& character, const Growth& growth) {
    return Spinner(character, growth).SpinAll(locks);
}

} // namespace bake::cast
