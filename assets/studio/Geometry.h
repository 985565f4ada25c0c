#pragma once

#include <cmath>
#include <numbers>

/// Pictures are painted in pixels from the top left corner, y down; angles are degrees, clockwise from the x axis.
namespace art {

struct Point {
    double x = 0;
    double y = 0;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

inline Point polar(Point centre, double radius, double degrees) {
    return centre + Point{std::cos(radians(degrees)), std::sin(radians(degrees))} * radius;
}

struct Size {
    int w = 0;
    int h = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    /// The point at these fractions of the width and the height.
    constexpr Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Rect inset(double margin) const { return inset(margin, margin); }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

} // namespace art
