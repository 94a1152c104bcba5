/*
 * Declares the painters that the backdrop and the wallpapers share, along with the backdrop's
 * size. They draw straight onto the canvas they are given, over whatever is there, so callers
 * paint from back to front. Y grows downwards.
 */
#pragma once

#include "salon/draw/Canvas.h"

/// Things that several backdrops and wallpapers show. Whatever stands is placed by the middle of its foot.
namespace bake::salon {

// Salon.cpp also writes half the width, 600, as a plain number, so a new width means changes there
// too.
inline constexpr int kBackdropWidth = 1200;
inline constexpr int kBackdropHeight = 2000;

// Walls and what hangs on them.
void BrickWall(Canvas& canvas, Point size, double brickWidth, Color brick, Color mortar);
void StripedWall(Canvas& canvas, Point size, Color color);
void Panelling(Canvas& canvas, double width, double top, double height, Color color);
// The sag is how far the middle of the cord hangs below the straight line between its ends.
void Bunting(Canvas& canvas, Point from, Point to, double sag, int flags);
void StringLights(Canvas& canvas, Point from, Point to, double sag, int bulbs);
void Bulb(Canvas& canvas, Point centre, double radius);
// The cord runs up to y = 0 of the caller's coordinates.
void PendantLamp(Canvas& canvas, Point mouth, double scale, Color color);

// The tools of the trade.
enum class Bottle { Pump, Flask, Jar, Spray };
void DrawBottle(Canvas& canvas, Point foot, double scale, Bottle kind, Color color);
void Shelf(Canvas& canvas, Point middle, double width);
void Towels(Canvas& canvas, Point foot, double scale);
void SalonChair(Canvas& canvas, Point foot, double scale);
void BarberPole(Canvas& canvas, Point centre, double scale);

// Nature.
void Cloud(Canvas& canvas, Point foot, double scale, Color color = kWhite);
// Zero degrees points straight up, and positive angles lean to the right.
void VeinedLeaf(Canvas& canvas, Point stalk, double length, double degrees, Color color);
void Frond(Canvas& canvas, Point stalk, double length, double degrees, Color color);
void Foliage(Canvas& canvas, Point centre, Point radius, int blossoms = 0);
void Vine(Canvas& canvas, Point top, double length);
void FlowerPot(Canvas& canvas, Point foot, double scale, Color color);
void PottedPlant(Canvas& canvas, Point foot, double scale, Color pot);
void Cat(Canvas& canvas, Point foot, double scale);

} // namespace bake::salon
