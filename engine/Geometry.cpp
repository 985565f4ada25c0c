/*
 * Holds the inverse mapping of a transform and the upright box around a mapped rectangle.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 Transform::unapply(Vec2 point) const {
    constexpr Vec2 kNowhere{-1e9, -1e9};
    const float area = determinant();
    if (area == 0)
        return kNowhere;
    const Vec2 offset = point - origin;
    // Solves for the two axis factors by Cramer's rule. With axes (2,0) and (0,2) and origin
    // (10,0), the point (14,6) gives (2,3).
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

Rect Transform::bounds(Size size) const {
    const Vec2 across = xAxis * size.width;
    const Vec2 up = yAxis * size.height;
    // Each edge lowers the corner only where it points left or down. A quarter turn of a 4 by 2
    // size has edges (0,4) and (-2,0), so the box starts at (-2,0) and measures 2 by 4.
    const Vec2 lowest{std::min(across.x, 0.0F) + std::min(up.x, 0.0F), std::min(across.y, 0.0F) + std::min(up.y, 0.0F)};
    return {origin + lowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

} // namespace engine
