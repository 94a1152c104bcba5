/*
 * Paints one side of a face as layers of glows, smudges and curves, placed by the body's
 * landmarks. The front view paints the same half face twice, once through a mirroring canvas, and
 * then the mouth once across both halves. A side view is painted looking towards +x, with the
 * skull's depth as the horizontal position, and is mirrored for the opposite side. Creases go down
 * before the eyes, brows and mouth that lie over them.
 */
#include "cast/face/FacePainter.h"

namespace bake::cast {
namespace {

/// Blush and freckles round the origin.
void PaintCheek(Canvas& canvas, const Character& character, Random& random) {
    const Face& face = character.face;
    const float rosiness = character.age == Age::Child ? 0.5f : mix(0.48f, 0.28f, character.build);
    canvas.Glow({0, 0}, {0.32f, 0.25f}, {face.skin * Colour(1.06f, 0.66f, 0.68f), rosiness});
    // The count is cut to a whole number: freckles of 0.5 give 23 spots, and 0 gives none and
    // draws nothing from `random`.
    for (int i = 0; i < int(46 * face.freckles); ++i) {
        const float x = random.Between(-0.48f, 0.16f);
        // Negative x leads towards the nose, and the band climbs and narrows that way: at x =
        // -0.48 it centres on y = 0.127 with a spread of 0.037, at x = 0.16 on 0.024 with 0.101.
        const vec2 place(x, 0.05f - 0.16f * x + random.Within(0.085f + 0.1f * x));
        const float size = random.Between(0.009f, 0.018f);
        canvas.Glow(place, vec2(size),
                    {face.skin * Colour(0.76f, 0.56f, 0.38f), random.Between(0.35f, 0.8f)});
    }
}

/// Laughter lines beside and below an eye at the origin.
void PaintCrowsFeet(Canvas& canvas, const Face& face, float cornerX) {
    for (const float slope : {-0.8f, -0.2f, 0.45f}) {
        // The three lines fan out from just past the corner. Their inner control points take a
        // smaller share of the height than of the width, so each line leaves nearly level and then
        // bends away.
        const vec2 from(cornerX + 0.03f, -0.015f + 0.035f * slope);
        const vec2 reach(0.11f, 0.07f * slope);
        canvas.Smudge({from, from + reach * vec2(0.3f, 0.15f), from + reach * vec2(0.7f, 0.5f), from + reach},
                      0.02f, {Crease(face), 0.55f});
    }
    canvas.Smudge({{-0.11f, -0.14f}, {-0.03f, -0.2f}, {0.1f, -0.2f}, {cornerX, -0.12f}}, 0.028f,
                  {Crease(face), 0.45f});
}

void PaintForeheadLines(Canvas& canvas, const Face& face, float browY) {
    for (const float rise : {0.2f, 0.3f}) {
        const float y = browY + rise;
        // The higher line is the shorter one: a rise of 0.2 reaches 0.62 - 0.2 = 0.42 to each
        // side, a rise of 0.3 only 0.32.
        const float x = 0.62f - rise;
        canvas.Smudge({{-x, y}, {-0.2f, y + 0.05f}, {0.2f, y + 0.05f}, {x, y}}, 0.03f, {Crease(face), 0.34f});
    }
}

float SmileLineStrength(const Character& character) {
    return character.age == Age::Elder   ? 0.34f
           : character.age == Age::Adult ? 0.2f * Ramp(0.3f, 0.9f, character.build)
                                         : 0;
}

// Works in positive x throughout and leaves the mirroring to the caller's canvas; `side` is passed
// on for the eye's sake alone.
void PaintHalfFace(Canvas& canvas, const Character& character, const Landmarks& marks, Expression expression,
                   float side, Random& random) {
    const Face& face = character.face;
    canvas.Placed({0.53f, marks.noseY - 0.01f}, {1, 1}, [&] { PaintCheek(canvas, character, random); });
    const float wingX = 0.07f + 0.11f * face.noseWidth;
    const float cornerX = marks.mouthHalfWidth + 0.1f;
    canvas.Smudge({{wingX, marks.noseY + 0.02f},
                   {wingX + 0.1f, marks.noseY - 0.05f},
                   {cornerX, marks.mouthY + 0.15f},
                   {cornerX, marks.mouthY - 0.03f}},
                  0.09f, {Crease(face), SmileLineStrength(character)});
    canvas.Glow({0.078f * face.noseWidth, marks.noseY - 0.052f}, {0.046f, 0.024f},
                {Crease(face) * 0.6f, 0.75f});
    canvas.Placed(marks.eye, vec2(marks.eyeScale), [&] {
        if (character.age == Age::Elder)
            PaintCrowsFeet(canvas, face, 0.19f);
        PaintEye(canvas, face, expression, side);
    });
    canvas.Placed({marks.eye.x, marks.browY}, {1, 1}, [&] { PaintBrow(canvas, character, expression); });
}

void PaintFront(Canvas& canvas, const Character& character, const Landmarks& marks, Expression expression) {
    // The seed does not depend on the expression, so a character's freckles stay put when the
    // expression changes. Both halves draw from this one generator in turn, which keeps the cheeks
    // from being mirror images.
    Random random(character.type);
    if (character.age == Age::Elder)
        PaintForeheadLines(canvas, character.face, marks.browY);
    for (const float side : {-1.f, 1.f})
        canvas.Placed({0, 0}, {side, 1},
                      [&] { PaintHalfFace(canvas, character, marks, expression, side, random); });
    canvas.Placed({0, marks.mouthY}, {1, 1},
                  [&] { PaintMouth(canvas, character.face, marks.mouthHalfWidth, expression); });
}

/// Paints a profile that looks towards +x.
void PaintProfile(Canvas& canvas, const Character& character, const Body& body) {
    const Face& face = character.face;
    const Landmarks& marks = body.Marks();
    Random random(character.type);
    // FaceDepth gives the skull's front surface, and the eye sits 0.135 behind it.
    const float eyeZ = body.FaceDepth(marks.eye) - 0.135f;
    const float noseZ = body.FaceDepth({0, marks.noseY});
    canvas.Placed({0.6f, marks.noseY - 0.01f}, {-0.85f, 1}, [&] { PaintCheek(canvas, character, random); });
    canvas.Glow({noseZ + 0.04f, marks.noseY - 0.052f}, {0.045f, 0.02f}, {Crease(face) * 0.6f, 0.7f});
    // The features' x runs towards the ear, which lies at -x in this view, hence the negative x
    // scale here and for the cheek, brow and mouth.
    canvas.Placed({eyeZ, marks.eye.y}, vec2(-1, 1) * marks.eyeScale, [&] {
        if (character.age == Age::Elder)
            PaintCrowsFeet(canvas, face, 0.15f);
        PaintProfileEye(canvas, face);
    });
    canvas.Placed({eyeZ + 0.03f, marks.browY}, {-0.78f, 1},
                  [&] { PaintBrow(canvas, character, Expression::Resting); });
    canvas.Placed({body.FaceDepth({0, marks.mouthY}) + 0.025f, marks.mouthY}, {-1, 1},
                  [&] { PaintProfileMouth(canvas, face, marks.mouthHalfWidth); });
}

} // namespace

// The expression affects the front view alone. A profile is painted at rest, and the back returns
// the canvas as it was made.
Canvas PaintFace(const Character& character, const Body& body, Side side, Expression expression) {
    Canvas canvas;
    if (side == Side::Front)
        PaintFront(canvas, character, body.Marks(), expression);
    else if (side != Side::Back)
        canvas.Placed({0, 0}, {side == Side::Right ? 1 : -1, 1},
                      [&] { PaintProfile(canvas, character, body); });
    return canvas;
}

} // namespace bake::cast
