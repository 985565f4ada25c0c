#pragma once

#include "assets/studio/Catalogue.h"
#include "assets/studio/Lettering.h"
#include "assets/studio/Palette.h"

#include <string>

namespace art {

/// The sheets that the game loads while it starts and keeps.
inline const std::string kUiSheet = "ui.plist";
inline const std::string kWindowSheet = "fs2.plist";

/// A picture that the game may ask for as a file or as a frame of the interface sheet.
void ui(Catalogue& catalogue, const std::string& name, Size size, Painter painter);
/// The same for the large windows, which have a sheet of their own.
void window(Catalogue& catalogue, const std::string& name, Size size, Painter painter);

/// A lacquered push button, with a label or blank for a caption that the game sets.
Painter pushButton(Tone face, std::string label = "");

/// Where a point of the screen (points, y up) falls on a picture standing centred at `centre`.
struct Placement {
    Point centre;
    Size size;

    Point operator()(double x, double y) const { return {x - (centre.x - size.w / 2.0), centre.y + size.h / 2.0 - y}; }
};

/// A caption for a number that the game writes beside it: small, bronze and shadowed.
void fieldCaption(Canvas& canvas, const std::string& text, Rect box, Align align = Align::Left);

} // namespace art
