#pragma once

#include "salon/Picture.h"

namespace bake::salon {

/// A 256 x 256 picture in the style that tools, stickers and interface pictures share: a bold outline, a
/// pale rim that keeps it readable on dark hair, and a small shadow. `draw` works round the origin and keeps
/// within 110 of it on both axes.
Picture Icon(std::string name, std::function<void(Canvas&)> draw);

/// One glossy, outlined part of an icon.
void Piece(Canvas& canvas, const Shape& shape, Color color, double bevel = 6);
/// A piece with something printed on it; `shape` must be a plain area.
void PatternedPiece(Canvas& canvas, const Shape& shape, Color color, double bevel,
                    const std::function<void()>& pattern);

// Drawn for an icon and used in other pictures too.
void DrawScissors(Canvas& canvas, Color handles = kCoral);
void DrawComb(Canvas& canvas);
void DrawStar(Canvas& canvas);
void DrawSmile(Canvas& canvas, Point centre, double scale);
Shape Moustache();

} // namespace bake::salon
