/*
 * Lays out the guide locks of a hairstyle. `Dress` makes one stylist, runs one style method and
 * then adds any long beard or moustache. A style asks `Roots` for places to grow, shapes each path
 * with a comb through `Drape` or with four points through `Follow`, stores it with `Add` and
 * adjusts the lock that comes back. Where a style calls them, `FormTresses` gathers only straight
 * and wavy hair and `Underlay` fills in only under ringlets, so no head gets both. The methods
 * share one lock list and one random generator.
 */
#include "cast/hair/Stylist.h"

namespace bake::cast {
namespace {

struct Bundle {
    /// Roots over the whole sphere; the scalp takes under half of them.
    int count;
    float radius;
};

Bundle BundleOf(HairTexture texture) {
    switch (texture) {
    case HairTexture::Ringlets:
        return {380, 0.1f};
    case HairTexture::Coils:
        return {1300, 0.085f};
    case HairTexture::Locs:
        return {460, 0.056f};
    case HairTexture::Braids:
        return {560, 0.05f};
    default:
        return {800, 0.125f};
    }
}

/// Hair from higher up lies over hair from lower down.
float Layer(vec3 root) {
    return Ramp(-0.7f, 1.05f, root.y);
}

/// Away from a parting that ends at the crown, and then down.
struct PartedFlow {
    float partingX;
    float side;
    float sweepBack;
    /// How far it flares beside the head, and draws in again below it.
    float flare;
    float narrowing;

    vec3 operator()(vec3 p) const {
        // This is zero in front of z = -0.3, where hair goes to the side, and grows behind it,
        // which fans the hair out round the crown. The 0.02 leaves a direction to normalise for a
        // point on the parting itself.
        const float behindCrown = std::min(p.z + 0.3f, 0.f);
        const vec3 parted =
            Unit({side * (std::abs(p.x - partingX) + 0.02f), 0, behindCrown}) + vec3(0, -0.3f, -sweepBack);
        // Before the shoulders are reached, it has chosen the chest or the back.
        const float pastShoulder = 0.3f * Sign(p.z + 0.02f) * Bell(p.z, 0.7f) * Ramp(-0.9f, -1.5f, p.y);
        const vec3 hanging(-narrowing * p.x * Ramp(-0.5f, -1.1f, p.y), -1, pastShoulder);
        // The blend goes by height: above 0.85 the parted direction rules, and below -0.05 the
        // hanging one, whose flare has died away by y = -1.7.
        return mix(parted, hanging + AwayFromHead(p) * flare * Ramp(-1.7f, -0.9f, p.y),
                   Ramp(0.85f, -0.05f, p.y));
    }
};

} // namespace

Stylist::Stylist(const Character& character, const Body& body, const Growth& growth)
    : hair(character.hair), body(body), growth(growth), random(character.type) {}

Locks Stylist::Dress(const Character& character, const Body& body, const Growth& growth) {
    Stylist stylist(character, body, growth);
    switch (character.hair.style) {
    case HairStyle::Loose:
        stylist.Loose();
        break;
    case HairStyle::Shag:
        stylist.Shag();
        break;
    case HairStyle::Quiff:
        stylist.Quiff();
        break;
    case HairStyle::Spikes:
        stylist.Spikes();
        break;
    case HairStyle::Mohawk:
        stylist.Mohawk();
        break;
    case HairStyle::Afro:
        stylist.Afro();
        break;
    default:
        stylist.Tied();
    }
    // The beard is added after the style has run, so the tresses formed there leave it out. A long
    // beard brings a moustache with it.
    if (character.hair.beard == Beard::Long)
        stylist.LongBeard();
    if (character.hair.beard == Beard::Long || character.hair.beard == Beard::Moustache)
        stylist.Moustache();
    return std::move(stylist.locks);
}

std::vector<vec3> Stylist::Roots(float density) {
    return growth.Roots(&Growth::Mane, int(BundleOf(hair.texture).count * density), random);
}

// The reference points into the lock list, which may move when it grows, so a caller must finish
// with it before the next `Add`.
Lock& Stylist::Add(std::vector<Knot> knots) {
    return locks.emplace_back(Lock{.knots = std::move(knots),
                                   .texture = hair.texture,
                                   .radius = BundleOf(hair.texture).radius * random.Between(0.85f, 1.15f)});
}

void Stylist::FormTresses(int size, float strength, std::size_t first) {
    if (hair.texture == HairTexture::Straight || hair.texture == HairTexture::Wavy)
        Clump(std::span(locks).subspan(first), size, strength);
}

// Returns true when it has used the root, and the caller must then skip it or two locks would grow
// there. It takes high roots at the front, from z = 0.3 in the middle and from z = 0.475 at x =
// 0.5.
bool Stylist::AddToFringe(vec3 root) {
    if (hair.fringe == Fringe::None || root.z < 0.3f + 0.7f * root.x * root.x || root.y < 0.42f)
        return false;
    const bool swept = hair.fringe == Fringe::Swept;
    const float away = swept ? -Sign(hair.parting) : 0;
    // A swept fringe falls away from the parting and takes roots on that side only: with a parting
    // of 1, those at x = 0.45 or less.
    if (swept && (root.x - 0.45f * hair.parting) * away < 0)
        return false;
    const float stray = random.Within(0.12f);
    // The hem is measured from the brow. Before the random part, a swept fringe ends 0.13 above it
    // and slants to 0.22 below; the other kind ends 0.09 above in the middle and 0.015 above at x
    // = 0.5.
    const Comb comb{
        .flow =
            [=](vec3 p) { return vec3(0.3f * p.x + 1.1f * away + stray, -0.9f, 0.7f * Ramp(0.5f, 1, p.y)); },
        .hemY = body.Marks().browY +
                (swept ? 0.13f - 0.35f * Ramp(0, 0.6f, root.x * away) : 0.09f - 0.3f * root.x * root.x) +
                random.Within(0.035f),
        .height = 0.04f + (0.07f + 0.08f * hair.volume) * Ramp(0.5f, 1, root.y) + random.Within(0.02f),
        .rise = 0.3f,
        .clingY = -0.5f};
    Lock& lock = Add(Drape(body, root, comb));
    lock.tip = swept ? 0.15f : 0.45f;
    lock.dyed = false;
    if (hair.texture == HairTexture::Braids && hair.style != HairStyle::Loose) {
        lock.texture = HairTexture::Straight;
        lock.radius = BundleOf(lock.texture).radius;
    }
    return true;
}

void Stylist::Loose() {
    const float partingX = 0.45f * hair.parting;
    const bool curled = hair.texture == HairTexture::Ringlets;
    const float raggedness = hair.texture == HairTexture::Straight ? 0.1f + 0.15f * hair.length : 0.38f;
    const float hemY = mix(-1.3f, -2.85f, hair.length);
    for (const vec3 root : Roots()) {
        if (AddToFringe(root))
            continue;
        // The parting keeps its full offset from z = -0.2 forwards and drifts to the middle by z =
        // -0.9.
        const float side = Sign(root.x - partingX * Ramp(-0.9f, -0.2f, root.z));
        const float spread = 0.16f * hair.volume * random.Between(0.3f, 1.4f);
        const float back = random.Between(0.05f, 0.3f);
        const PartedFlow flow{partingX, side, back, spread, 0.12f * hair.length};
        // Raises the hem for roots that are higher or further forward. At full length the hem
        // starts from -2.85, and this lifts it by up to 0.4 for height and 0.3 for the front, with
        // more for ringlets.
        const float layered = Layer(root) * random.Between(0, 0.4f) * hair.length +
                              0.3f * hair.length * Ramp(-0.9f, 0.5f, root.z) +
                              (curled ? random.Between(0, 0.5f) * Layer(root) : 0);
        const float ragged = random.Between(0, raggedness);
        const float depth = curled ? random.Between(0.55f, 1.25f) : random.Between(0.88f, 1.08f);
        const Comb comb{.flow = flow,
                        .hemY = hemY + ragged + layered,
                        .height = 0.03f + mix(0.11f, 0.3f, hair.volume) * Layer(root) * depth,
                        .rise = 0.36f,
                        .roundFace = side,
                        .margin = random.Between(0, 12)};
        // Locks start a little over the parting, which closes it.
        Lock& lock = Add(Drape(body, root - vec3(0.05f * side * Bell(root.x - partingX, 0.25f), 0, 0), comb));
        lock.tip = 0.15f;
        Flick(lock.knots, 0.24f * hair.flick + random.Within(0.04f));
    }
    FormTresses(5, 0.55f);
    Underlay({partingX, 1, -0.3f});
}

void Stylist::Underlay(vec3 crown) {
    if (hair.texture != HairTexture::Ringlets)
        return;
    // Ringlets have the fewest roots of any texture, so these short, low locks cover the scalp
    // between them. The density asks for 950 roots, and those below y = 0.3 are passed over.
    for (const vec3 root : Roots(2.5f)) {
        if (root.y < 0.3f)
            continue;
        // In front of the crown the forward pull is cut to a tenth, so these locks go to the sides
        // and not over the face.
        const vec3 away = (root - crown) * vec3(1, 1, root.z > crown.z ? 0.1f : 1);
        const Comb comb{.flow = [=](vec3) { return Unit(away) - 0.4f * kUp; },
                        .length = 0.6f,
                        .height = 0.06f,
                        .roundFace = Sign(away.x)};
        Lock& lock = Add(Drape(body, root, comb));
        lock.texture = HairTexture::Wavy;
        lock.dyed = false;
    }
}

void Stylist::Shag() {
    const vec3 whorl(0.4f * hair.parting, 0.95f, -0.35f);
    for (const vec3 root : Roots()) {
        const vec3 stray = random.Jitter(0.17f) + vec3(-0.6f * hair.parting * Ramp(0, 0.7f, root.z), 0, 0);
        // The hem drops towards the back: at half length it is about -0.5 in front and -1.25
        // behind, where higher roots end up to 0.35 sooner.
        const Comb comb{.flow = [=](vec3 p) { return Unit(p - whorl) + stray - kUp * Ramp(0.8f, 0, p.y); },
                        .length = mix(0.95f, 1.7f, hair.length) * random.Between(0.75f, 1.15f),
                        .hemY = mix(-0.15f, -0.85f, hair.length) - 0.75f * Ramp(0.1f, -0.6f, root.z) +
                                0.35f * Layer(root) * Ramp(0, -0.5f, root.z) + random.Within(0.12f),
                        .height = 0.04f +
                                  mix(0.1f, 0.34f, hair.volume) * Layer(root) * random.Between(0.65f, 1.15f),
                        .rise = 0.4f,
                        .clingY = -0.55f,
                        .browY = body.Marks().browY + random.Between(0.02f, 0.3f)};
        Lock& lock = Add(Drape(body, root, comb));
        lock.tip = 0.04f;
        if (lock.knots.back().position.z < 0.6f)
            Flick(lock.knots, (0.04f + 0.16f * hair.flick) * random.Between(0.2f, 1.6f));
    }
    FormTresses(6, 0.7f);
    Underlay(whorl);
}

void Stylist::Quiff() {
    for (const vec3 root : Roots()) {
        // `top` is full for roots above y = 0.55 and within 0.3 of the middle, and `crest` fades
        // it towards the back, so the extra height gathers over the forehead. At a volume of 0.5 a
        // full crest adds 0.285.
        const float top = Ramp(0.2f, 0.55f, root.y) * Ramp(1.f, 0.3f, std::abs(root.x));
        const float crest = top * Ramp(-0.7f, 0.75f, root.z);
        const vec3 stray = random.Jitter(0.14f) + vec3(-1.1f * hair.parting * top, 0, 0);
        const auto flow = [=](vec3 p) {
            return vec3(0, mix(0.35f, 0.9f, top) * Ramp(-0.2f, 0.7f, p.z) - 1.4f * Ramp(0, -0.8f, p.z),
                        -0.8f) +
                   stray;
        };
        const Comb comb{.flow = flow,
                        .length =
                            mix(0.85f, 1.5f, hair.length) * mix(0.7f, 1.f, top) * random.Between(0.8f, 1.15f),
                        .hemY = -1.08f + random.Within(0.1f),
                        .height = (0.08f + 0.16f * Layer(root) + mix(0.15f, 0.42f, hair.volume) * crest) *
                                  random.Between(0.8f, 1.1f),
                        .rise = 0.3f,
                        .lift = random.Between(0, 0.07f),
                        .clingY = -0.7f};
        Add(Drape(body, root, comb)).tip = 0.05f;
    }
    FormTresses(5, 0.7f);
}

void Stylist::Spikes() {
    for (const vec3 root : Roots(IsCorded() ? 1 : 1.7f)) {
        const vec3 normal = Unit(root);
        const float top = Ramp(0.05f, 0.75f, root.y + 0.25f * root.z);
        const float reach =
            mix(0.6f, 0.88f, hair.length) * mix(0.65f, 1.f, top) * random.Between(0.75f, 1.1f);
        const vec3 lean = vec3(-0.5f * hair.parting * top, mix(-1.8f, IsCorded() ? -0.7f : 0.7f, top),
                               mix(-1.6f * Ramp(-0.9f, 0, root.z), -0.4f, top)) +
                          random.Jitter(0.2f);
        // The lean counts for more after the bend than before it, so a spike leaves the skin
        // upright and curves towards its tip. The head is centred on the origin, which is why the
        // root itself gives the normal.
        const vec3 bend = root + Unit(normal + 0.7f * lean) * (0.6f * reach);
        Lock& lock = Add(Follow({root, root + normal * (0.25f * reach), bend,
                                 bend + Unit(normal + 1.8f * lean) * (0.45f * reach)}));
        lock.tip = 0.02f;
        lock.flatness = 0.6f;
        lock.radius = std::min(lock.radius, 0.085f);
    }
    FormTresses(8, 0.72f);
}

void Stylist::Mohawk() {
    for (const vec3 root : Roots(2.8f)) {
        const vec3 fan = Unit(vec3(0, root.y + 0.25f, root.z - 0.1f) + random.Jitter(0.07f));
        // The last factor lowers the outer rows: at x = 0.3 a lock keeps about 77% of its reach.
        const float reach = mix(0.6f, 0.88f, hair.length) * mix(0.55f, 1.f, Layer(root)) *
                            random.Between(0.8f, 1.05f) * (1 - 2.6f * root.x * root.x);
        // The last vector is a quarter turn from the fan and sweeps the tips back: an upright lock
        // bends backwards and a forward one bends up. A volume above 0.125 spreads the tips
        // sideways, and a lower one draws them in.
        const vec3 tip = root + fan * reach + vec3(root.x * (1.6f * hair.volume - 0.2f), 0, 0) +
                         vec3(0, fan.z, -fan.y) * 0.22f;
        Lock& lock = Add(Follow({root, root + fan * (0.3f * reach),
                                 mix(root + fan * reach, tip, 0.4f) - fan * (0.3f * reach), tip}));
        lock.tip = 0.03f;
        lock.flatness = 0.9f;
        lock.radius = std::min(lock.radius, 0.075f);
        // The facing is tilted to the side that the root is on, so the crest is lit as two faces
        // and not as one ridge.
        for (Knot& knot : lock.knots)
            knot.outward = Unit(knot.outward + vec3(4 * root.x, 0, 0));
    }
    FormTresses(12, 0.65f);
}

void Stylist::Afro() {
    const float depth = mix(0.38f, 0.77f, hair.length);
    const float sides = mix(0.3f, 1.f, hair.volume);
    for (const vec3 root : Roots(1.45f)) {
        // The lumps come from the root's place and not from the generator, so neighbouring locks
        // rise and fall together.
        const float lumps = 0.06f * std::sin(7 * root.x + 1) * std::sin(7 * root.y) +
                            0.05f * std::sin(8 * root.z + 3 * root.x);
        // The shape is full on top, `sides` at y = 0.1 and half of that by y = -1.1. At full
        // length and half volume, the reach before its other factors is 0.77 on top and 0.5 beside
        // the head.
        const float shape =
            mix(sides * mix(0.5f, 1.f, Ramp(-1.1f, -0.35f, root.y)), 1.f, Ramp(0.1f, 0.8f, root.y));
        // Shorter curls towards the hairline round the mass off, where it would else end in a wall.
        const float inland = growth.Inland(root);
        const float aboveEar =
            Ramp(0.5f, -0.1f, root.y) * Ramp(-0.5f, -0.1f, root.y) * Ramp(0.2f, -0.2f, root.z);
        const vec3 heading = Unit(Unit(root) + random.Jitter(0.07f) - kUp * (0.3f * aboveEar));
        const float reach = depth * shape * (random.Between(0.88f, 1.06f) + lumps) *
                            mix(0.3f, 1.f, std::sqrt(Ramp(0, 0.42f, inland)));
        // Only the middle points are jittered, so the curls bend on their way but their ends keep
        // to the outline.
        Lock& lock =
            Add(Follow({root, root + heading * (reach / 3) + random.Jitter(0.07f),
                        root + heading * (reach / 1.5f) + random.Jitter(0.1f), root + heading * reach}));
        lock.root = 0.6f;
        lock.tip = 1.25f;
        for (Knot& knot : lock.knots)
            knot.outward = Unit(knot.position);
    }
}

} // namespace bake::cast
