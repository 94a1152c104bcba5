/*
 * Tells how thickly hair grows at a point of the head. Scalp and Chin compare the point's height
 * with lines tabulated by azimuth, Moustache with curves set by the face's landmarks, and each
 * multiplies soft ramps, so that one factor of 0 bares the point. Mane narrows Scalp, Rooted joins
 * the densities that the beard style calls for, and Roots scatters points and keeps those that a
 * chosen density accepts. The hair and body are held by reference and must outlive the object.
 */
#include "cast/hair/Growth.h"

#include "cast/figure/Shapes.h"

#include <array>

namespace bake::cast {
namespace {

/// The hairline's height by azimuth: forehead, temple, sideburn, over the ear and down to the nape.
constexpr std::array<vec2, 17> kHairline{{{0, 0.57f},
                                          {20, 0.56f},
                                          {36, 0.51f},
                                          {48, 0.4f},
                                          {54, 0.2f},
                                          {60, 0.06f},
                                          {69, -0.1f},
                                          {74, -0.42f},
                                          {82, -0.42f},
                                          {86, -0.14f},
                                          {96, -0.08f},
                                          {106, -0.16f},
                                          {114, -0.48f},
                                          {126, -0.72f},
                                          {142, -0.88f},
                                          {160, -0.94f},
                                          {180, -0.95f}}};

/// Negative on the ears and positive on the skull.
float ClearOfEars(const Body& body, vec3 p) {
    // Ears are told from the scalp by how far they stand off the bare skull: from 0.035 outwards
    // the factor is 0, and within 0.012 it is 1.
    return std::abs(p.x) > 0.8f && p.y < 0 ? Ramp(0.035f, 0.012f, body.Skull(p)) : 1;
}

} // namespace

float Growth::Scalp(vec3 p) const {
    const float azimuth = std::abs(Azimuth(p));
    // Lowering the point near azimuth 42 has the effect of raising the hairline there, without
    // touching the table.
    const float y = p.y - temples * Bell(azimuth - 42, 16);
    float inside = 0;
    // Averaging five lookups across 6 degrees rounds off the table's corners, such as the drop of
    // 0.32 between 69 and 74.
    for (const float aside : {-3.f, -1.5f, 0.f, 1.5f, 3.f})
        inside += 0.2f * Ramp(-0.06f, 0.06f, y - Lookup(kHairline, azimuth + aside));
    if (inside == 0)
        return 0;
    if (hair.receding > 0) {
        // The bald patch is an ellipsoid above and in front of the centre, longest from front to
        // back. Receding by 0.5 gives it a scaled radius of 0.9.
        const float bald = length((p - vec3(0, 0.9f, 0.6f)) * vec3(1.15f, 1.25f, 0.8f));
        inside *= Ramp(-0.1f, 0.1f, bald - mix(0.5f, 1.3f, hair.receding));
    }
    return inside * ClearOfEars(body, p);
}

// Takes the shortest straight distance, on a unit sphere, to points of the hairline 4 degrees
// apart on the same side of the head. The result is capped at 1, has no sign, and ignores
// `temples` and receding.
float Growth::Inland(vec3 p) const {
    float nearest = 1;
    for (float azimuth = 0; azimuth < 74; azimuth += 4) {
        const float y = Lookup(kHairline, azimuth);
        const float ring = std::sqrt(1 - y * y);
        const float angle = glm::radians(azimuth) * Sign(p.x);
        nearest =
            std::min(nearest, distance(Unit(p), vec3(ring * std::sin(angle), y, ring * std::cos(angle))));
    }
    return nearest;
}

float Growth::Mane(vec3 p) const {
    const float aboveSideburn = p.z > 0 ? Ramp(-0.2f, -0.08f, p.y) : 1;
    return Scalp(p) * aboveSideburn *
           (hair.style == HairStyle::Mohawk ? Ramp(0.36f, 0.28f, std::abs(p.x)) : 1);
}

float Growth::Chin(vec3 p) const {
    const Landmarks& marks = body.Marks();
    // At the ear the cheek ramp ends at -0.3 + 0.09 = -0.21, just below this cut, so no hard edge
    // shows there.
    if (hair.beard == Beard::None || p.y > -0.2f)
        return 0;
    const float mouthY = marks.mouthY;
    const std::array<vec2, 8> cheekLine{{{0, mouthY - 0.14f},
                                         {10, mouthY - 0.17f},
                                         {17, mouthY - 0.12f},
                                         {25, mouthY + 0.09f},
                                         {36, mouthY + 0.1f},
                                         {48, mouthY + 0.16f},
                                         {63, -0.6f},
                                         {75, -0.3f}}};
    const float belowCheek = Ramp(0.09f, -0.09f, p.y - Lookup(cheekLine, std::abs(Azimuth(p))));
    const float beforeEar = Ramp(0.04f, 0.16f, p.z);
    // The lower edge climbs from 0.14 below the chin at the front to 0.36 above it beside the ear,
    // following the jaw.
    const float aboveThroat =
        Ramp(-0.08f, 0.06f, p.y - marks.chinY - mix(0.36f, -0.14f, Ramp(-0.05f, 0.55f, p.z)));
    return belowCheek * beforeEar * aboveThroat * ClearOfEars(body, p);
}

float Growth::Moustache(vec3 p) const {
    const Landmarks& marks = body.Marks();
    if (hair.beard == Beard::None || p.z < 0.5f)
        return 0;
    // Scaled so that 1 lies 0.11 beyond the corner of the mouth. The cube keeps the top nearly
    // level in the middle: it drops 0.0125 at 0.5 and 0.1 at 1.
    const float x = std::abs(p.x) / (marks.mouthHalfWidth + 0.11f);
    const float top = marks.noseY - 0.075f - 0.1f * x * x * x;
    const float bottom = marks.mouthY + 0.065f + 0.03f * Bell(x - 0.65f, 0.25f) - 0.2f * Ramp(0.8f, 1.05f, x);
    return Ramp(0.025f, -0.025f, p.y - top) * Ramp(-0.02f, 0.02f, p.y - bottom) * Ramp(1.2f, 1.05f, x);
}

float Growth::Rooted(vec3 p) const {
    if (hair.beard == Beard::Long)
        return std::max({Mane(p), Chin(p), Moustache(p)});
    // The ramp trims the tips that hang beside the mouth. A short beard falls through to the mane
    // alone, as RenderWhiskers paints it.
    if (hair.beard == Beard::Moustache)
        return std::max(Mane(p), Moustache(p) * Ramp(0.05f, 0.1f, p.y - body.Marks().mouthY));
    return Mane(p);
}

std::vector<vec3> Growth::Roots(float (Growth::*density)(vec3) const, int count, Random& random) const {
    const auto skull = [this](vec3 p) { return body.Skull(p); };
    std::vector<vec3> roots;
    for (int i = 0; i < count; ++i) {
        // The jitter shrinks with the spacing of the points: 400 of them get 0.055. It is drawn
        // before the density test, so the number of draws depends on `count` and not on the hair
        // style.
        const vec3 direction =
            Unit(SpreadDirection(i, count) + random.Jitter(1.1f / std::sqrt(float(count))));
        const vec3 root = Exit(skull, {0, -0.15f, 0.1f}, direction);
        if ((this->*density)(root) > 0.5f)
            roots.push_back(root);
    }
    return roots;
}

} // namespace bake::cast
