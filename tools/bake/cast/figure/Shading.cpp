/*
 * Turns a point's colour, normal, openness and material into its lit colour. Shade first turns the
 * normal to suit the side, then picks a path by material. Skin and cloth share one scheme: add up
 * a shade, darken the base by its exponential, then mix in highlights weakened by openness.
 * Nothing is kept between calls.
 */
#include "cast/figure/Shading.h"

#include "cast/figure/Body.h"

namespace bake::cast {
namespace {

// Reaches 1 where a unit normal meets the halfway direction. At a dot product of 0.9, a tightness
// of 10 leaves 0.37 and one of 50 leaves 0.007.
float Gleam(vec3 normal, float tightness) {
    return std::exp(tightness * (dot(normal, kKeyHalfway) - 1));
}

float Rim(vec3 normal) {
    return Ramp(0.25f, 0.85f, dot(normal, kRimLight));
}

/// Shadows on skin turn warm and saturated, never grey.
Colour ShadeSkin(const Vertex& surface, vec3 normal) {
    const Colour base = surface.colour;
    const float lit = Ramp(-0.3f, 1.1f, dot(normal, kKeyLight));
    const float edge = 1 - Ramp(0, 0.55f, normal.z);
    const float dark = Ramp(0.8f, 0.3f, Luma(base));
    const float shade =
        0.6f * (1 - lit) + 0.9f * (1 - surface.openness) + 0.2f * edge + 0.2f * Ramp(-0.3f, -0.85f, normal.y);
    // At a shade of 1, light skin keeps 0.79 of its red but 0.53 of its blue, which warms the
    // shadow; dark skin loses its channels more evenly.
    Colour colour = base * mix(1.f, 1.17f, dark) *
                    exp(-shade * mix(vec3(0.23f, 0.52f, 0.64f), vec3(0.46f, 0.62f, 0.62f), dark));
    const float sheen = (0.6f * Gleam(normal, 10) + 0.55f * Gleam(normal, 50)) * surface.openness;
    colour = mix(colour, Colour(1, 0.92f, 0.85f), sheen * mix(0.26f, 0.2f, dark));
    return mix(colour, Colour(1, 0.86f, 0.76f), 0.26f * Rim(normal) * surface.openness);
}

Colour ShadeCloth(Colour base, vec3 normal, float openness) {
    const float shade = 0.85f * Ramp(1, -0.4f, dot(normal, kKeyLight)) + 0.8f * (1 - openness);
    // Strong channels of the base absorb less, so shadows gain saturation.
    const Colour colour = base * exp(-shade * (vec3(0.9f, 0.95f, 0.78f) - 0.42f * base));
    return mix(colour, kWhite, (0.17f * Gleam(normal, 20) + 0.16f * Rim(normal)) * openness);
}

/// How much of the trim's colour the cape shows. Only upright stripes may reach the bottom row.
float Pattern(CapePattern pattern, vec3 p) {
    const float z = p.z - Body::kNeckZ;
    const float angle = std::atan2(p.x * 0.7f, z);
    constexpr float kNeckY = -1.62f;
    const float fromCollar = length(vec3(p.x * 0.5f, p.y - kNeckY, z * 0.6f));
    switch (pattern) {
    case CapePattern::Stripes:
        return 0.55f * Ramp(0.78f, 0.86f, std::cos(angle * 30));
    case CapePattern::Dots: {
        constexpr float kRowGap = 0.21f;
        const float row = std::round(fromCollar / kRowGap);
        const float count = 6 * row;
        // Whole numbers of dots, like the 30 stripes, let the pattern meet at the back, where the
        // angle jumps. Row 3 has 18 dots with one at angle 0; row 4 has 24 with a gap there.
        const float along = (glm::fract(angle / kTurn * count + 0.5f * row) - 0.5f) * 0.25f;
        return row < 3 || row > 5
                   ? 0
                   : 0.9f * Ramp(0.045f, 0.038f, length(vec2(along, fromCollar - row * kRowGap)));
    }
    case CapePattern::Yoke:
        // The first ring fades out by 0.895 and the second begins at 0.944, so the sum stays
        // within 1.
        return Ramp(0.045f, 0.038f, std::abs(fromCollar - 0.85f)) +
               Ramp(0.016f, 0.01f, std::abs(fromCollar - 0.96f));
    default:
        return 0;
    }
}

} // namespace

Colour Shade(const Vertex& surface, Side side, const Outfit& outfit) {
    // Pattern gets the position unturned, so the design stays fixed to the cape.
    const vec3 normal = TurnToLamps(side, surface.normal);
    switch (surface.material) {
    case Material::Skin:
        return ShadeSkin(surface, normal);
    case Material::Cape:
        return ShadeCloth(mix(surface.colour, outfit.trim, Pattern(outfit.pattern, surface.position)), normal,
                          surface.openness);
    case Material::Glossy:
        return mix(ShadeCloth(surface.colour, normal, Ramp(-0.4f, 0.8f, normal.z)), kWhite,
                   0.6f * Gleam(normal, 30));
    default:
        return ShadeCloth(surface.colour, normal, surface.openness);
    }
}

} // namespace bake::cast
