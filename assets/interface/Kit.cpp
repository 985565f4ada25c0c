/*
 * Registers pictures under one of two sheets, and draws the shared buttons and captions.
 */
#include "assets/interface/Kit.h"

#include "assets/studio/Frames.h"

namespace art {

void ui(Catalogue& catalogue, const std::string& name, Size size, Painter painter) {
    catalogue.place(name, size, std::move(painter), true, {kUiSheet});
}

void window(Catalogue& catalogue, const std::string& name, Size size, Painter painter) {
    catalogue.place(name, size, std::move(painter), true, {kWindowSheet});
}

Painter pushButton(Tone face, std::string label) {
    // The painter owns its label, so it can run after this call returns.
    return [face, label = std::move(label)](Canvas& canvas) { button(canvas, canvas.box(), face, label); };
}

void fieldCaption(Canvas& canvas, const std::string& text, Rect box, Align align) {
    const double size = box.h * 0.8;
    const Path path = textPath(text, box, size, align);
    // Drawn before the fill: 2.4 wide and 1.2 lower, it shows below the letters, hardly above.
    canvas.stroke(path.moved({0, 1.2}), kInk.alpha(0.8), 2.4);
    canvas.fill(path, vertical(box, kBronze.light, kBronze.mid.lighter(0.2)));
}

} // namespace art
