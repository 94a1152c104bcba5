#pragma once

#include "cast/Character.h"
#include "cast/face/Canvas.h"

namespace bake::cast {

enum class Expression { Resting, Blink, Grin, Surprise };

/// The colour of creases and shadows on a skin.
inline Colour Crease(const Face& face) {
    return face.skin * Colour(0.58f, 0.36f, 0.33f);
}

// Each feature is painted round the canvas's origin. For eyes and brows x runs towards the ear.

/// `side` is the sign of the canvas's x axis, so that both eyes catch the same lamp.
void PaintEye(Canvas& canvas, const Face& face, Expression expression, float side);
void PaintProfileEye(Canvas& canvas, const Face& face);
void PaintBrow(Canvas& canvas, const Character& character, Expression expression);
void PaintMouth(Canvas& canvas, const Face& face, float halfWidth, Expression expression);
/// The mouth from the side, closed, with the origin where the lips meet and x running towards the ear.
void PaintProfileMouth(Canvas& canvas, const Face& face, float halfWidth);

} // namespace bake::cast
