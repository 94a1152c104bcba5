/*
 * Paints eyes and brows round the origin with the nose towards negative x, so the canvas must be
 * placed, and mirrored for the other eye, beforehand. An open eye is built from the back forwards:
 * shade, lid folds, eyeball, then the lash line. The expression reshapes the lids, while a blink
 * leaves out the eyeball and draws a shut lid. The profile eye makes its own lids but shares the
 * same painters.
 */
#include "cast/face/Features.h"

namespace bake::cast {
namespace {

constexpr vec4 kLash{0.12f, 0.07f, 0.08f, 1};
constexpr float kHalfWidth = 0.19f;
constexpr float kIris = 0.122f;

/// Both run from the nose's side outwards.
struct Lids {
    Curve upper;
    Curve lower;
};

Lids ShapeLids(const Face& face, Expression expression) {
    const vec2 inner(-kHalfWidth, -0.045f);
    const vec2 outer(kHalfWidth, -0.012f + 0.03f * face.eyeTilt);
    float rise = 0.185f * face.eyeOpening;
    float drop = 0.122f * face.eyeOpening;
    if (expression == Expression::Surprise) {
        // Blending towards a fixed height evens out faces: an eyeOpening of 1 gives a rise of
        // 0.221, and 0.5 still gives 0.1655.
        rise = rise * 0.6f + 0.11f;
        drop = drop * 0.6f + 0.07f;
    } else if (expression == Expression::Grin) {
        rise *= 0.95f;
        drop *= 0.55f;
    }
    // The heights steer the curves but are not reached: with a rise of 0.185 and no tilt, the
    // middle of the upper lid lies at about 0.13.
    return {{inner, {-0.16f, rise * 0.94f}, {0.12f, rise * 1.06f}, outer},
            {inner, {-0.09f, -drop}, {0.15f, -drop * 1.08f}, outer}};
}

void PaintIris(Canvas& canvas, Colour colour, float side) {
    const Outline disc = Oval({0, 0}, vec2(kIris * 0.9f));
    // The next disc is a tenth smaller, so this one stays visible as a dark rim.
    canvas.Fill(Oval({0, 0}, vec2(kIris)), {colour * 0.3f, 1});
    canvas.Fade(disc, kIris * 0.7f, {colour * 0.45f, 1}, -kIris * 0.6f, {colour, 1});
    canvas.Clipped(disc, [&] {
        const Colour bright = min(colour * 1.55f + 0.08f, 1.f);
        canvas.Glow({0.015f * side, -0.075f}, {0.095f, 0.06f}, {bright, 0.85f});
        constexpr int kFibres = 26;
        for (int i = 0; i < kFibres; ++i) {
            const vec2 ray = kIris * vec2(std::cos(kTurn * i / kFibres), std::sin(kTurn * i / kFibres));
            // Every third fibre runs to 0.95 of the radius, where the clip at 0.9 trims it. The
            // inner ends start at 0.45, under the pupil, which must therefore be painted later.
            canvas.Stroke({ray * 0.45f, ray * 0.6f, ray * 0.7f, ray * (i % 3 ? 0.8f : 0.95f)},
                          {0.004f, 0.006f, 0}, {i % 2 ? bright : colour * 0.35f, 0.25f});
        }
    });
    canvas.Fill(Oval({0, 0}, vec2(kIris * 0.52f)), {0.05f, 0.03f, 0.05f, 1});
}

void PaintEyeball(Canvas& canvas, const Face& face, const Lids& lids, vec2 iris, vec2 irisScale, float side) {
    const Outline opening = Join({lids.upper, Reversed(lids.lower)});
    canvas.Fill(opening, {0.86f, 0.81f, 0.82f, 1});
    canvas.Clipped(opening, [&] {
        canvas.Glow({0, -0.02f}, {0.27f, 0.24f}, {1, 1, 0.99f, 1});
        canvas.Placed(iris, irisScale, [&] { PaintIris(canvas, face.eyes, side); });
        canvas.Smudge(lids.upper, 0.13f, {0.2f, 0.1f, 0.16f, 0.6f});
        // Highlights follow the lid's shadow, which would otherwise dim them. On a mirrored canvas
        // a side of -1 cancels the mirroring, so both eyes catch the light from the same
        // direction.
        canvas.Placed(iris, irisScale, [&] {
            canvas.Fill(Oval({-0.043f * side, 0.042f}, {0.028f, 0.027f}), {kWhite, 0.97f});
            canvas.Fill(Oval({0.05f * side, -0.042f}, {0.012f, 0.012f}), {kWhite, 0.65f});
        });
    });
}

/// `sweep` is the way that the outermost lash points.
void PaintLashLine(Canvas& canvas, const Curve& lid, float lashes, vec2 sweep) {
    const float weight = 0.023f + 0.014f * lashes;
    canvas.Stroke(Shifted(lid, {0, 0.004f}), {0.005f, weight, weight * 0.6f}, kLash);
    if (lashes == 0)
        return;
    for (int i = 0; i < 3; ++i) {
        const vec2 root = lid(0.97f - 0.11f * i);
        // Lashes further in are steeper: for sweep (0.075, 0.042) and lashes 1, the reaches are
        // (0.075, 0.042), (0.063, 0.051) and (0.051, 0.060).
        const vec2 reach =
            vec2(sweep.x * (1 - 0.16f * i), sweep.y * (1 + 0.22f * i)) * (0.4f + 0.6f * lashes);
        canvas.Stroke({root - reach * vec2(0.15f, 0), root + reach * vec2(0.4f, 0.05f),
                       root + reach * vec2(0.8f, 0.45f), root + reach},
                      {0.026f, 0.016f, 0}, kLash);
    }
}

void PaintLidFolds(Canvas& canvas, const Face& face, const Lids& lids) {
    const Colour crease = Crease(face);
    const Curve fold = Shifted(lids.upper, {0, 0.048f});
    canvas.Smudge(Shifted(lids.upper, {0, 0.03f}), 0.15f, {crease, 0.26f + 0.16f * face.lashes});
    // Stops short of both corners, and a lidCrease of 0 makes it invisible.
    canvas.Stroke(
        {fold(0.1f), fold.leave + vec2(0.04f, -0.012f), fold.arrive + vec2(-0.01f, -0.012f), fold(0.95f)},
        {0, 0.011f, 0}, {crease, 0.55f * face.lidCrease});
    canvas.Smudge(Shifted(lids.lower, {0, -0.045f}), 0.05f, {crease, 0.14f});
    canvas.Stroke(lids.lower, {0.006f, 0.016f, 0.022f}, {crease * 0.85f, 0.7f});
}

} // namespace

void PaintEye(Canvas& canvas, const Face& face, Expression expression, float side) {
    const Lids lids = ShapeLids(face, expression);
    canvas.Glow({-0.03f, 0.04f}, {0.32f, 0.26f}, {Crease(face), 0.17f});
    if (expression == Expression::Blink) {
        // The shut lid sags below both corners, to about -0.09 in the middle with no tilt, so its
        // lashes sweep downwards.
        const Curve shut{lids.upper.start, {-0.09f, -0.115f}, {0.11f, -0.115f}, lids.upper.end};
        canvas.Smudge(lids.upper, 0.06f, {Crease(face), 0.2f});
        canvas.Glow({0, 0.02f}, {0.16f, 0.09f}, {face.skin * 1.08f, 0.6f});
        canvas.Smudge(Shifted(shut, {0, -0.02f}), 0.07f, {Crease(face), 0.3f});
        PaintLashLine(canvas, shut, face.lashes, {0.06f, -0.035f});
        return;
    }
    PaintLidFolds(canvas, face, lids);
    PaintEyeball(canvas, face, lids, {-0.012f, 0.016f}, vec2(expression == Expression::Surprise ? 0.96f : 1),
                 side);
    PaintLashLine(canvas, lids.upper, face.lashes, {0.075f, 0.042f});
}

void PaintProfileEye(Canvas& canvas, const Face& face) {
    const float open = face.eyeOpening;
    const vec2 corner(0.15f, -0.02f + 0.025f * face.eyeTilt);
    const vec2 top(-0.085f, 0.115f * open);
    const vec2 bottom(-0.075f, -0.105f * open);
    const Lids lids{{top, {-0.01f, 0.14f * open}, {0.09f, 0.08f * open}, corner},
                    {bottom, {-0.01f, -0.115f * open}, {0.09f, -0.08f * open}, corner}};
    const Curve front{top, {-0.125f, 0.05f}, {-0.12f, -0.05f}, bottom};
    const Outline opening = Join({front, lids.lower, Reversed(lids.upper)});
    canvas.Glow({0, 0.04f}, {0.24f, 0.25f}, {Crease(face), 0.2f});
    PaintLidFolds(canvas, face, lids);
    canvas.Stroke(front, vec3(0.012f), {Crease(face), 0.7f});
    canvas.Clipped(opening, [&] {
        // These lids reach past the front of the eye, so PaintEyeball leaves no gap there and the
        // outer clip gives the final outline.
        const Lids wide{
            {top + vec2(-0.12f, -0.02f), top + vec2(0, 0.1f), lids.upper.arrive + vec2(0, 0.02f), corner},
            {bottom + vec2(-0.12f, 0), bottom + vec2(0, -0.1f), corner + vec2(0, -0.15f), corner}};
        // Seen from the side, the iris is squeezed to 0.6 of its width. It spans x from -0.135 to
        // 0.011, and the clip cuts it at about -0.112, the front of the eyeball.
        PaintEyeball(canvas, face, wide, {-0.062f, 0.008f}, {0.6f, 0.98f}, 0.4f);
    });
    // Reversed because PaintLashLine sets the lashes near the curve's end, which must be the front
    // here.
    PaintLashLine(canvas, Reversed(lids.upper), face.lashes, {-0.065f, 0.035f});
}

void PaintBrow(Canvas& canvas, const Character& character, Expression expression) {
    const Face& face = character.face;
    const Colour hair = character.hair.Natural();
    // Pale hair nearly keeps its colour, while darker hair is deepened: a blue of 0.75 gives the
    // factor (0.8, 0.745, 0.74).
    const Colour colour = hair * mix(Colour(0.68f, 0.57f, 0.56f), Colour(0.92f), Ramp(0.6f, 0.9f, hair.b));
    const float lift = expression == Expression::Surprise ? 0.085f
                       : expression == Expression::Grin   ? 0.025f
                                                          : 0;
    const float arch = 0.03f + 0.035f * face.browArch + lift * 0.3f;
    const Curve line = Shifted(
        {{-0.195f, 0.008f}, {-0.07f, arch * 0.95f}, {0.12f, arch * 1.25f}, {0.245f, -0.025f}}, {0, lift});
    const float weight = 0.058f * face.browWeight;
    canvas.Smudge(Shifted(line, {0, -0.015f}), weight * 2.2f, {Crease(face), 0.2f});
    canvas.Stroke(line, {weight * 0.85f, weight * 0.92f, weight * 0.12f}, {colour, 0.86f});
    // Rounds off the blunt inner end of the stroke.
    canvas.Glow(line.start, vec2(weight * 0.62f), {colour, 0.9f});

    // Seeded afresh from the character's type, so every call draws the same random hairs whatever
    // the expression.
    Random random(character.type);
    for (int i = 0; i < 90; ++i) {
        // Stops at 0.88 because the reach looks 0.12 further along, which is then the curve's end.
        const float t = random.Between(0, 0.88f);
        const vec2 root = line(t) + vec2(-0.012f, random.Between(-0.5f, 0.25f) * weight * (1 - 0.7f * t * t));
        // Hairs in the inner 0.4 of the brow also lean back and up, most strongly at the nose.
        const vec2 reach =
            line(t + 0.12f) - line(t) + vec2(-0.02f, 0.018f) * Ramp(0.4f, 0, t) + vec2(0, 0.006f);
        canvas.Stroke(
            {root, root + reach * vec2(0.25f, 0.5f), root + reach * vec2(0.6f, 0.85f), root + reach},
            {0.003f, 0.007f, 0}, {colour * random.Between(0.7f, 1.3f), 0.7f});
    }
}

} // namespace bake::cast
