#include "engine/Drawer.h"

#include "engine/Bitmap.h"
#include "engine/DrawList.h"
#include "engine/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The software renderer allocates a stretched quad whole, so one that a wild figure has blown up is left out.
constexpr float kLongestSide = 16384;
constexpr float kLargestArea = 8192.0F * 4096.0F;

float lengthOf(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

} // namespace

Fit fitOf(Size output, Size surface) {
    const float density = std::min(output.width / surface.width, output.height / surface.height);
    const Size shown{surface.width * density, surface.height * density};
    return {density, pixelRect(output.centre() - shown.centre(), shown)};
}

PixelRect pixelRect(Vec2 corner, Size size) {
    const int left = rounded(corner.x);
    const int top = rounded(corner.y);
    return {left, top, rounded(corner.x + size.width) - left, rounded(corner.y + size.height) - top};
}

std::optional<Placement> placementOf(const Quad& quad, float surfaceHeight, float density) {
    const Transform& space = quad.toSurface;
    const Size size{quad.size.width * lengthOf(space.xAxis) * density,
                    quad.size.height * lengthOf(space.yAxis) * density};
    if (!(std::max(size.width, size.height) < kLongestSide && size.width * size.height < kLargestArea))
        return std::nullopt;
    const Vec2 centre = space.apply(quad.size.centre());
    const Vec2 corner = Vec2{centre.x, surfaceHeight - centre.y} * density - size.centre();
    Placement placement{.target = pixelRect(corner, size),
                        .turnedTarget = {corner, size},
                        .degrees = std::atan2(-space.xAxis.y, space.xAxis.x) * 180 / std::numbers::pi,
                        .flipped = space.determinant() < 0};
    if (placement.target.w == 0 || placement.target.h == 0)
        return std::nullopt;
    return placement;
}

// Many pictures carry an alpha channel that they never use, and copying is much cheaper than blending.
bool seeThrough(const Bitmap& bitmap) {
    const SDL_PixelFormat& format = *bitmap->format;
    if (format.palette || SDL_HasColorKey(bitmap.get()))
        return true;
    if (format.Amask == 0)
        return false;
    if (format.BytesPerPixel != 4 || SDL_MUSTLOCK(bitmap.get()))
        return true;
    for (int y = 0; y < bitmap->h; ++y) {
        const Uint32* row = bitmap.row(y);
        for (int x = 0; x < bitmap->w; ++x) {
            if ((row[x] & format.Amask) != format.Amask)
                return true;
        }
    }
    return false;
}

} // namespace engine
