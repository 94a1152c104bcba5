/*
 * Paints the mouth from the front and from the side. From the front, an expression becomes a pair
 * of inner lip edges, which the smirk then tilts; lips, mouth interior and outlines are all
 * derived from those two curves, so they stay aligned. The lips go down first, the interior over
 * them if the mouth is open, and the dark edge lines last. The profile has a fixed closed shape
 * and shares the lip colour and the corner crease with the front.
 */
#include "cast/face/Features.h"

namespace bake::cast {
namespace {

constexpr vec4 kThroat{0.3f, 0.07f, 0.11f, 1};

/// The lips' inner edges, from corner to corner.
struct Gape {
    // Both edges run from negative to positive x, and a closed mouth has two identical ones. Code
    // that joins them into an outline has to reverse one.
    Curve upper;
    Curve lower;
    bool open;
};

Curve Sag(float halfWidth, float cornerY, float middleY, float fullness) {
    // At t = 0.5 a cubic curve takes a quarter of its height from the ends and three quarters from
    // the handles, so dividing by 0.75 makes it pass through middleY. For a corner at 0.065 and a
    // middle at -0.012 the handles lie at about -0.038, and 0.25 * 0.065 - 0.75 * 0.038 is about
    // -0.012.
    const float handleY = cornerY + (middleY - cornerY) / 0.75f;
    return {{-halfWidth, cornerY},
            {-halfWidth * fullness, handleY},
            {halfWidth * fullness, handleY},
            {halfWidth, cornerY}};
}

// The expression is tested before showsTeeth, so a grin or surprise overrides the resting shape.
// Blink falls through to that resting shape, and surprise ignores the character's own width.
Gape ShapeGape(const Face& face, float w, Expression expression) {
    if (expression == Expression::Surprise)
        return {Sag(0.11f, -0.035f, 0.05f, 0.95f), Sag(0.11f, -0.035f, -0.15f, 1), true};
    if (expression == Expression::Grin)
        return {Sag(w * 1.12f, 0.09f, 0.04f, 0.4f), Sag(w * 1.12f, 0.09f, -0.15f, 0.68f), true};
    if (face.showsTeeth)
        return {Sag(w, 0.075f, 0.022f, 0.42f), Sag(w, 0.075f, -0.07f, 0.55f), true};
    return {Sag(w, 0.065f, -0.012f, 0.48f), Sag(w, 0.065f, -0.012f, 0.48f), false};
}

Colour LipColour(const Face& face) {
    // Without lipstick the tint follows the skin's brightness: the first factor belongs to the
    // darkest skin, the second to the lightest.
    return face.lipstick.value_or(
        face.skin * mix(Colour(1.02f, 0.76f, 0.9f), Colour(0.9f, 0.66f, 0.68f), Luma(face.skin)));
}

/// One lip: the area between an inner edge and that edge moved out by `thickness(t)`.
template <typename Thickness>
Outline Lip(const Curve& edge, Thickness thickness) {
    // The outline runs back along the edge and then forward along the moved copy, which closes the
    // loop without crossing itself.
    Outline outline = Join({Reversed(edge)});
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / kSteps;
        const vec2 along = normalize(edge(t + 0.01f) - edge(t - 0.01f));
        // This normal is the direction of travel turned left. The edges run towards +x, so a
        // positive thickness moves up and the lower lip has to pass a negative one.
        outline.push_back(edge(t) + vec2(-along.y, along.x) * thickness(t));
    }
    return outline;
}

void PaintLips(Canvas& canvas, const Face& face, const Gape& gape, bool pursed) {
    const Colour colour = LipColour(face);
    const float strength = face.lipstick ? 1 : 0.85f;
    const float full = face.lips * (gape.open ? 0.8f : 1);
    const auto swell = [&](float t, float power) {
        // Rounding can leave sin(kPi) just below zero, and a negative base with a fractional power
        // would give NaN, hence the max.
        const float arc = std::pow(std::max(std::sin(t * kPi), 0.f), power);
        // An ordinary lip tapers to nothing at the corners; a pursed one keeps half its thickness
        // there, so the two lips form a ring.
        return pursed ? mix(0.5f, 0.85f, arc) : arc;
    };
    const float top = gape.upper(0.5f).y;
    const float bottom = gape.lower(0.5f).y;
    const float lowerLip = 0.094f * full;
    canvas.Glow({0, bottom - lowerLip - 0.015f}, {0.19f, 0.06f}, {Crease(face), 0.36f});
    canvas.Fade(Lip(gape.lower, [&](float t) { return -lowerLip * swell(t, 1.1f); }), bottom + 0.02f,
                {colour * 0.88f, strength}, bottom - lowerLip * 0.6f, {colour * 1.04f, strength * 0.92f});
    canvas.Fade(
        Lip(gape.upper,
            [&](float t) { return 0.066f * full * (swell(t, 1.35f) - 0.24f * Bell(t - 0.5f, 0.06f)); }),
        top + 0.06f * full, {colour * 0.97f, strength * 0.9f}, top, {colour * 0.78f, strength});
    canvas.Glow({-0.025f, bottom - lowerLip * 0.42f}, {0.1f, lowerLip * 0.27f},
                {1, 0.93f, 0.9f, face.lipstick ? 0.5f : 0.3f});
}

void PaintInside(Canvas& canvas, const Gape& gape, float teeth) {
    const Outline opening = Join({gape.upper, Reversed(gape.lower)});
    canvas.Fill(opening, kThroat);
    canvas.Clipped(opening, [&] {
        const float halfWidth = gape.upper.end.x;
        const float top = gape.upper(0.5f).y;
        // The tongue's top lies 0.115 below the middle of the upper edge. In a grin without a
        // smirk that is -0.075, above the lower edge at -0.15; in a toothy resting mouth it is
        // -0.093, below the edge at -0.07, and the clip removes it.
        canvas.Fade(Oval({0, top - 0.2f}, {halfWidth * 0.62f, 0.085f}), top - 0.11f, {0.92f, 0.45f, 0.47f, 1},
                    top - 0.22f, {0.7f, 0.24f, 0.3f, 1});
        // The teeth start 0.05 above the lip edge, so no gap shows beneath the lip; the clip trims
        // the excess.
        canvas.Fill(Join({Shifted(gape.upper, {0, 0.05f}), Reversed(Shifted(gape.upper, {0, -teeth}))}),
                    {1, 0.99f, 0.96f, 1});
        for (const float side : {-1.f, 1.f})
            canvas.Glow({side * halfWidth, gape.upper.end.y - 0.02f}, {halfWidth * 0.5f, 0.14f},
                        {Colour(kThroat), 0.75f});
        canvas.Smudge(gape.upper, 0.045f, {Colour(kThroat), 0.4f});
    });
}

void PaintSmileCorner(Canvas& canvas, const Face& face, vec2 corner) {
    canvas.Glow(corner + vec2(0.005f, 0.003f), {0.055f, 0.055f}, {Crease(face), 0.34f});
    canvas.Smudge({corner + vec2(-0.028f, 0.035f), corner + vec2(0, 0.028f), corner + vec2(0.022f, 0.008f),
                   corner + vec2(0.028f, -0.025f)},
                  0.022f, {Crease(face), 0.7f});
}

} // namespace

void PaintMouth(Canvas& canvas, const Face& face, float halfWidth, Expression expression) {
    Gape gape = ShapeGape(face, halfWidth, expression);
    // Both edges move by the same amounts, which keeps them meeting at the corners.
    for (Curve* lip : {&gape.upper, &gape.lower}) {
        lip->start.y -= 0.012f * face.smirk;
        lip->end.y += 0.022f * face.smirk;
    }
    const bool pursed = expression == Expression::Surprise;
    if (!pursed)
        for (const vec2 corner : {gape.upper.start, gape.upper.end})
            canvas.Placed({0, 0}, {Sign(corner.x), 1}, [&] { PaintSmileCorner(canvas, face, abs(corner)); });
    PaintLips(canvas, face, gape, pursed);
    if (gape.open)
        PaintInside(canvas, gape, pursed ? 0.035f : 0.072f);
    const vec4 line(LipColour(face) * Colour(0.45f, 0.3f, 0.3f), 0.9f);
    canvas.Stroke(gape.upper, gape.open ? vec3(0.008f) : vec3(0.011f, 0.017f, 0.011f), line);
    canvas.Stroke(gape.lower, vec3(0.006f), line);
}

void PaintProfileMouth(Canvas& canvas, const Face& face, float halfWidth) {
    const Colour colour = LipColour(face);
    const float strength = face.lipstick ? 1 : 0.85f;
    const float full = face.lips;
    const vec2 corner(halfWidth * 0.8f, 0.058f);
    // The seam runs from the front of the lips to the corner, while top and bottom run from the
    // corner to the front, so each joins the seam into a closed outline. Fullness scales just
    // their front parts and leaves the corner fixed.
    const Curve seam{{-0.08f, 0.002f}, {0.04f, -0.008f}, {corner.x * 0.7f, -0.005f}, corner};
    const Curve top{corner, {corner.x * 0.55f, 0.015f}, {0.04f, 0.075f * full}, {-0.08f, 0.05f * full}};
    const Curve bottom{corner, {corner.x * 0.6f, -0.03f}, {0.06f, -0.115f * full}, {-0.08f, -0.08f * full}};
    PaintSmileCorner(canvas, face, corner);
    canvas.Glow({0.04f, -0.1f * full}, {0.11f, 0.05f}, {Crease(face), 0.3f});
    canvas.Fill(Join({seam, top}), {colour * 0.86f, strength});
    canvas.Fill(Join({seam, bottom}), {colour, strength});
    canvas.Glow({0.025f, -0.04f * full}, {0.05f, 0.02f}, {1, 0.93f, 0.9f, 0.35f});
    canvas.Stroke(seam, {0.016f, 0.016f, 0.009f}, {colour * Colour(0.45f, 0.3f, 0.3f), 0.9f});
}

} // namespace bake::cast
