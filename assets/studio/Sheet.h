#pragma once

#include "assets/studio/Canvas.h"

#include <string>

namespace art {

struct SheetFrame {
    std::string name;
    const Canvas* picture;
};

struct Sheet {
    Canvas texture;
    std::string plist;
};

/// Sets the frames in rows, tallest first, neither turned nor trimmed.
Sheet packSheet(std::vector<SheetFrame> frames, const std::string& textureName);

} // namespace art
