#pragma once

#include "assets/studio/Canvas.h"
#include "assets/studio/Palette.h"

#include <string>

/// Each of these stays inside the box that it is given, its shadow included.
namespace art {

/// A lacquered face in a metal rim; `outer` and `inner` are the rim's two edges.
void framed(Canvas& canvas, const Path& outer, const Path& inner, Tone face, Tone rim = kBronze);
/// The sheen of polished lacquer over the upper half of a shape.
void gloss(Canvas& canvas, const Path& shape, double strength = 0.25);

/// A large dark board for white text, with fretted corners.
void panel(Canvas& canvas, Rect box, Tone face = kEbony, Tone rim = kBronze);
/// Paper in a bronze rim, for dark text.
void paperPanel(Canvas& canvas, Rect box);
/// A small board with cut corners.
void plaque(Canvas& canvas, Rect box, Tone face, Tone rim = kBronze);
/// A dark hollow for a number, a bar or a card head.
void well(Canvas& canvas, Rect box, double radius = 6, Colour floor = kInk.alpha(0.75));
/// Without a label it is left blank, for a caption that the game sets.
void button(Canvas& canvas, Rect box, Tone face, const std::string& label = "");
/// A title board with pointed ends and clouds.
void banner(Canvas& canvas, Rect box, Tone face = kLacquer);
/// Silk with folded swallow tails.
void ribbon(Canvas& canvas, Rect box, Tone silk = kLacquer);
void medallion(Canvas& canvas, Point centre, double radius, Tone face, Tone rim = kBronze);
/// The glassy filling of a gauge.
void gaugeBar(Canvas& canvas, Rect box, Tone tone);

} // namespace art
