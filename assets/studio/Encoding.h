#pragma once

#include "assets/studio/Canvas.h"

#include <string>

namespace art {

/// With straight alpha.
std::string encodePng(const Canvas& picture);

/// What is clear comes out black.
std::string encodeJpeg(const Canvas& picture);

} // namespace art
