#pragma once

#include "assets/studio/Canvas.h"
#include "assets/studio/Palette.h"

namespace art {

/// Light that fades out at `radius`.
void glow(Canvas& canvas, Point centre, double radius, Colour colour);
/// Beams that fade out at `radius`.
void rays(Canvas& canvas, Point centre, double radius, int count, Colour colour, double turnDegrees = 0);
void sparkle(Canvas& canvas, Point centre, double radius, Colour colour = kWhite);

/// A raised piece with an ink outline: what icons and fittings are made of.
void relief(Canvas& canvas, const Path& shape, Tone tone, double outline = 2);
void stud(Canvas& canvas, Point centre, double radius, Tone tone = kBronze);
/// A faceted five-pointed star.
void rankStar(Canvas& canvas, Point centre, double radius, Tone tone = kGold);

/// A curling cloud whose tail trails to the right, or to the left for a negative width.
void cloud(Canvas& canvas, Point centre, double width, Colour body, Colour curls);
/// A band of square spirals.
void keyFret(Canvas& canvas, Rect band, const Paint& paint);
/// Overlapping arcs all over the box, like waves or scale armour.
void waveScales(Canvas& canvas, Rect box, double radius, Colour colour);
/// Angular scrollwork in the four corners of the box.
void cornerFrets(Canvas& canvas, Rect box, double size, Tone tone = kBronze);

/// A drop, a flame, a leaf, a sun, a crescent or a heart, fitted into the box.
Path emblemPath(Element element, Rect box);
/// The emblem on a disc of its colour, in a bronze rim.
void elementBadge(Canvas& canvas, Element element, Point centre, double radius);

} // namespace art
