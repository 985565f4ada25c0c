#pragma once

#include "assets/studio/Canvas.h"
#include "assets/studio/Palette.h"

namespace art {

/// Sky from its zenith down to the horizon.
void sky(Canvas& canvas, Colour zenith, Colour horizon, double horizonY);
/// A range of hills or peaks whose ridge wanders about `baseY`; later ranges stand nearer.
void ridge(Canvas& canvas, double baseY, double height, double roughness, Colour colour, int seed);
/// A soft band of haze that fades the ranges behind it.
void mist(Canvas& canvas, double y, double thickness, Colour colour);
void pine(Canvas& canvas, Point foot, double height, Colour colour);
void pines(Canvas& canvas, double y, double height, int count, Colour colour, int seed);
/// A walled fortress with a gate tower, standing on `ground`.
void fortress(Canvas& canvas, double centreX, double ground, double width, Colour colour);
void tent(Canvas& canvas, Point foot, double width, Colour colour, Colour trim);
/// A war banner on a pole.
void pennant(Canvas& canvas, Point foot, double height, Colour cloth, double wave);
void flames(Canvas& canvas, Point foot, double height, int seed);
/// Light lines on water below `y`.
void ripples(Canvas& canvas, double y, double bottom, Colour colour, int seed);
/// Darkens the edges, drawing the eye to the middle.
void vignette(Canvas& canvas, double strength);

} // namespace art
