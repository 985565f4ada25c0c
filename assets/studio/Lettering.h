#pragma once

#include "assets/studio/Canvas.h"
#include "assets/studio/Palette.h"

#include <string>

namespace art {

enum class Align { Left, Centre, Right };

std::string fontFile();

/// One line in the game's font, `size` pixels to the em. Capitals stand vertically centred in the box, and a line
/// too long for it is narrowed and then shrunk.
Path textPath(const std::string& text, Rect box, double size, Align align = Align::Centre);

/// Outlined and shadowed, so that it reads on anything.
void lettering(Canvas& canvas, const std::string& text, Rect box, double size, Tone tone = kGold,
               Align align = Align::Centre);

/// Flat, for captions on a calm ground.
void caption(Canvas& canvas, const std::string& text, Rect box, double size, Colour colour,
             Align align = Align::Centre);

/// Heavy cast letters with a rim, for the large words that fill a picture.
void headline(Canvas& canvas, const std::string& text, Rect box, double size, Tone tone = kGold, Tone rim = kLacquer);

/// A number font: the canvas is cut into equal cells, one for each character; a space stays blank.
void glyphStrip(Canvas& canvas, const std::string& glyphs, Tone tone);

} // namespace art
