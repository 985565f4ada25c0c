#pragma once

#include "engine/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a ".plist" file says: a picture, and the areas of its frames from that picture's upper left.
struct Sheet {
    /// Nothing when the bytes are not a sheet.
    static std::optional<Sheet> parse(std::string_view bytes);

    std::string pictureName;
    std::map<std::string, Rect> frames;
};

} // namespace engine
