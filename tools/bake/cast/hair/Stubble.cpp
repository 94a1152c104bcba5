/*
 * Lays each short hair as a strand of two points: a root just off the skull and a thinner,
 * slightly lighter tip. `sow` asks for roots by a density and combs each hair along the skin in
 * the direction that `lie` gives, with some jitter. The scalp always gets a pass, and the chin and
 * upper lip each get one when there is any beard.
 */
#include "cast/figure/Shapes.h"
#include "cast/hair/Strands.h"

namespace bake::cast {

Strands SpinStubble(const Character& character, const Body& body, const Growth& growth) {
    const Hair& hair = character.hair;
    Random random(character.type);
    Strands strands;
    const auto sow = [&](float (Growth::*density)(vec3) const, int count, float size, float radius,
                         auto lie) {
        for (const vec3 root : growth.Roots(density, count, random)) {
            const vec3 normal = Normal([&](vec3 p) { return body.Skull(p); }, root);
            const vec3 heading = Flatten(lie(root) + random.Jitter(0.3f), normal);
            const Colour colour =
                hair.Natural() * (0.92f + random.Within(0.25f) * (1.15f - Luma(hair.Natural())));
            const vec3 from = root + normal * 0.006f + kUp * 0.001f;
            // The density also scales the length, so the growth fades out at its edges: a density
            // of 0.5 halves a hair.
            const float reach = size * random.Between(0.6f, 1.2f) * (growth.*density)(root);
            const vec3 relief(0, 0, body.LipRelief(root));
            strands.push_back({from + relief, normal, colour, radius, 0.25f, 0, false});
            strands.push_back({from + relief + (heading + normal * 0.45f) * reach, normal, colour * 1.08f,
                               radius * 0.5f, 0.25f, 0, true});
        }
    };
    sow(&Growth::Scalp, 60000, 0.03f, 0.0032f, [](vec3 p) { return Unit(p - vec3(0, 0.95f, -0.4f)); });
    if (hair.beard != Beard::None) {
        const bool full = hair.beard == Beard::Short;
        const auto lie = [](vec3 p) { return vec3(0.4f * p.x, -1, 0.3f); };
        sow(&Growth::Chin, full ? 90000 : 40000, full ? 0.085f : 0.018f, full ? 0.004f : 0.0024f, lie);
        sow(&Growth::Moustache, full ? 90000 : 40000, full ? 0.045f : 0.016f, full ? 0.004f : 0.0024f, lie);
    }
    return strands;
}

} // namespace bake::cast
