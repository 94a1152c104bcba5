/*
 * Describes a character's head, neck and cape as distance fields that are negative inside, and
 * derives the landmarks that the painters and the mesh builder share. Simple ellipsoids and limbs
 * are blended into a skull; nose and ears are added to it for the skin, and the cape is a smooth
 * shoulder form with folds laid on top. Adding to a distance pushes a surface in, subtracting
 * brings it out. The constructor measures the skull before the nose can be placed, so its order of
 * assignments matters.
 */
#include "cast/figure/Body.h"

#include "cast/figure/Shapes.h"

namespace bake::cast {
namespace {

/// Below this the cape hangs straight, because the game continues it by stretching the bottom row.
constexpr float kHangY = -2.92f;

Landmarks PlaceFeatures(const Character& character) {
    const Face& face = character.face;
    const bool child = character.age == Age::Child;
    Landmarks marks;
    marks.chinY = (child ? -1.3f : -1.42f) - 0.07f * face.chin;
    marks.collarY = marks.chinY - 0.2f;
    marks.eye = {0.395f * face.eyeSpacing, child ? -0.32f : -0.27f};
    marks.eyeScale = face.eyeSize * (child ? 1.08f : 1);
    // A larger eye pushes the brow up: at a scale of 1 an adult's brow lies 0.28 above the eye, at
    // 0.01.
    marks.browY = marks.eye.y + 0.13f + 0.15f * marks.eyeScale;
    // Nose and mouth are set as fractions of the way from eye to chin, so both must be known by
    // now. An adult with a chin of 1 has eyes at -0.27 and chin at -1.49, which puts the mouth at
    // about -1.03.
    marks.noseY = mix(marks.eye.y, marks.chinY, child ? 0.32f : 0.335f);
    marks.mouthY = mix(marks.eye.y, marks.chinY, 0.625f);
    marks.mouthHalfWidth = face.mouthWidth * (child ? 0.26f : 0.295f);
    marks.ear = {0.945f, -0.41f, -0.04f};
    marks.earLobe = marks.ear + vec3(-0.02f, -0.19f, 0.055f) * face.ears;
    return marks;
}

vec3 Mirrored(vec3 p) {
    return {std::abs(p.x), p.y, p.z};
}

} // namespace

Body::Body(const Character& character) : face(character.face), marks(PlaceFeatures(character)) {
    const bool child = character.age == Age::Child;
    noseScale = child ? 0.92f : mix(1.f, 1.25f, character.build);
    neckRadius = mix(0.33f, 0.52f, character.build) - (child ? 0.03f : 0);
    shoulderWidth = mix(1.62f, 2.0f, character.build) - (child ? 0.14f : 0);
    // This has to come last: FaceDepth evaluates Skull, which reads the face, the marks and
    // neckRadius. Nose reads noseRootZ in turn, so Skin cannot be evaluated before this line.
    noseRootZ = FaceDepth({0, marks.noseY});
}

float Body::Skull(vec3 p) const {
    // The fold at the mirror plane is rounded, or it would show as a line down the chin.
    const vec3 m(std::sqrt(p.x * p.x + 0.004f), p.y, p.z);
    const float chinY = marks.chinY;
    const float cranium = Ellipsoid(p, {0, 0.05f, -0.02f}, {0.96f, 0.96f, 1.04f});
    const float mask = Ellipsoid(p, {0, chinY + 0.9f, 0.25f}, {0.79f + 0.045f * face.cheeks, 0.74f, 0.66f});
    // A stronger jaw moves the hinge outwards and down, and the chin's limb end outwards, which
    // squares the lower face.
    const vec3 hinge(0.4f + 0.09f * face.jaw, chinY + 0.65f - 0.1f * face.jaw, 0.18f);
    const vec3 chin(0.06f + 0.07f * face.jaw, chinY + 0.23f, 0.66f + 0.03f * face.chin);
    const float cheek = Ellipsoid(m, {0.4f + 0.035f * face.cheeks, marks.noseY - 0.02f, 0.5f},
                                  vec3(0.31f, 0.29f, 0.3f) + 0.035f * face.cheeks);
    float solid = Blend(mask, Limb(m, hinge, chin, 0.24f, 0.2f), 0.34f);
    solid = Blend(Blend(solid, cheek, 0.24f), cranium, 0.25f);

    // Restricts the sockets and muzzle to the front; they depend on x and y alone and would
    // otherwise mark the back of the head too.
    const float front = Ramp(0.2f, 0.7f, p.z);
    const float sockets = Bell(m.x - marks.eye.x, 0.42f) * Bell(p.y - marks.eye.y + 0.02f, 0.22f);
    const float muzzle = Bell(p.x, 0.36f) * Bell(p.y - marks.mouthY - 0.08f, 0.26f);
    solid += front * (0.05f * sockets - 0.035f * muzzle);
    const float neck =
        Limb(p, {0, -0.6f, kNeckZ - 0.05f}, {0, marks.collarY, kNeckZ}, neckRadius + 0.02f, neckRadius);
    // The blend is wide at the nape and tight in front, which keeps the chin distinct from the
    // throat.
    return Blend(solid, neck, mix(0.5f, 0.1f, Ramp(-0.55f, 0.05f, p.z)));
}

float Body::Padded(vec3 p) const {
    return Blend(Skull(p), Ellipsoid(Mirrored(p), marks.ear, vec3(0.15f, 0.27f, 0.22f) * face.ears), 0.3f);
}

float Body::Nose(vec3 p) const {
    const float size = noseScale;
    const vec3 tip(0, marks.noseY + 0.02f, noseRootZ + 0.035f + 0.055f * face.noseLength * size);
    const vec3 bridge(0, marks.eye.y, 0.775f + 0.095f * face.noseLength);
    // The wings spread with the square root of the size, so a larger nose widens less than it
    // grows.
    const vec3 wing(0.092f * face.noseWidth * std::sqrt(size), marks.noseY - 0.008f, noseRootZ - 0.005f);
    const float ridge = Limb(p, bridge, tip + vec3(0, 0.005f, -0.022f), 0.055f, 0.066f * size);
    const float ball = Ellipsoid(p, tip, vec3(0.05f + 0.055f * face.noseWidth, 0.077f, 0.086f) * size);
    const float wings = Ellipsoid(Mirrored(p), wing, vec3(0.066f, 0.058f, 0.075f) * size);
    return Blend(Blend(ridge, ball, 0.06f), wings, 0.09f);
}

float Body::Ear(vec3 p) const {
    // The ear's own axes: backwards along its face, up, and out of its face.
    const float size = 0.9f * face.ears;
    // The ear is modelled at unit size; dividing here and multiplying the result by size keeps the
    // returned value a distance.
    const vec3 offset = (Mirrored(p) - marks.ear) / size;
    vec3 e(dot(offset, vec3(0.6f, 0, -0.8f)), offset.y, dot(offset, vec3(0.8f, 0, 0.6f)));
    // Leans the ear, with its upper part further back.
    e.x -= 0.15f * e.y;
    const float oval = (length(vec2(e.x / 0.155f, (e.y - 0.02f) / 0.205f)) - 1) * 0.16f;
    const float rim = length(vec2(oval, e.z - 0.02f)) - 0.036f;
    const float shell = Ellipsoid(e, {-0.02f, 0.01f, -0.035f}, {0.18f, 0.22f, 0.062f});
    const float lobe = Ellipsoid(e, {-0.02f, -0.19f, 0.01f}, {0.085f, 0.08f, 0.045f});
    const float bowl = Ellipsoid(e, {-0.025f, -0.03f, 0.045f}, {0.06f, 0.08f, 0.07f});
    const float ear = Blend(Blend(rim, shell, 0.03f), lobe, 0.05f);
    return Carve(ear, bowl, 0.05f) * size;
}

float Body::Skin(vec3 p) const {
    // The nose merges tightly at and below the nostrils and more softly towards the bridge, where
    // the blend widens from 0.07 to 0.2.
    return Blend(Blend(Skull(p), Nose(p), mix(0.07f, 0.2f, Ramp(0, 0.25f, p.y - marks.noseY))), Ear(p),
                 0.05f);
}

float Body::Shoulders(vec3 p) const {
    constexpr float kDepthRatio = 0.64f;
    // A soft lower limit on y: at p.y = -3.2 the shape is evaluated near -2.92, so everything
    // below repeats the same cross-section.
    const float y = -Blend(-p.y, -kHangY, 0.2f);
    const vec3 q(p.x, y, p.z - kNeckZ);
    const float collarY = marks.collarY;
    const float dome =
        Ellipsoid(q, {0, kHangY, 0}, {shoulderWidth, collarY - 0.27f - kHangY, shoulderWidth * kDepthRatio});
    const float arms =
        Limb(Mirrored(q), {0, collarY - 0.55f, 0}, {shoulderWidth - 0.66f, collarY - 0.86f, 0}, 0.4f, 0.46f);
    const float slope = Limb(q, {0, collarY - 0.3f, -0.05f}, {0, -2.6f, 0}, neckRadius + 0.07f, 0.86f);
    const float cape = Blend(Blend(dome, arms, 0.25f), slope, 0.3f);
    // Cuts the neck opening with a plane that drops towards the front. Its slope of 0.2 matches
    // the tilt of the collar bands in AddCollar.
    return std::max(cape, p.y - collarY + 0.05f + 0.2f * q.z);
}

float Body::Cape(vec3 p) const {
    const float angle = std::atan2(p.x * 0.7f, p.z - kNeckZ);
    // The multiples of the angle are whole numbers, so the folds meet where atan2 jumps from pi to
    // -pi at the back. A fractional one would leave a step there.
    const float folds = 0.7f * Ramp(0, 1.1f, std::sin(9 * angle + 2)) +
                        std::sin(13 * angle + 1.6f * std::sin(4 * angle + 1)) + 0.35f * std::sin(23 * angle);
    // Folds fade out towards the collar and are reduced at the sides, over the arms.
    const float slack = std::sqrt(Ramp(marks.collarY - 0.1f, kHangY + 0.1f, p.y)) *
                        (1 - 0.7f * Ramp(0.8f, 1, std::abs(std::sin(angle))));
    return Shoulders(p) + 0.026f * slack * folds;
}

float Body::FaceDepth(vec2 place) const {
    // The search runs forwards from z = 0.45, so that point has to lie inside the skull. Nose and
    // lips are not part of this surface.
    return Exit([this](vec3 p) { return Skull(p); }, vec3(place, 0.45f), {0, 0, 1}).z;
}

float Body::LipRelief(vec3 p) const {
    const float y = p.y - marks.mouthY;
    const float full = face.lips;
    const float upper = 0.028f * Bell(y - 0.03f * full, 0.03f * full);
    const float lower = 0.03f * Bell(y + 0.048f * full, 0.036f * full);
    // Two bumps form the lips, and the subtracted terms form the groove between them and the
    // hollow below. The result is an offset along z, not a distance.
    const float shape = (upper + lower) * std::sqrt(full) + 0.012f * Bell(y - 0.07f, 0.09f) -
                        0.016f * Bell(y, 0.014f) - 0.024f * Bell(y + 0.1f * full + 0.05f, 0.06f);
    return shape * Bell(p.x, 0.24f) * Ramp(0.4f, 0.8f, p.z);
}

} // namespace bake::cast
