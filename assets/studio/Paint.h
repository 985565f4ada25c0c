/*
 * Describes what a shape is filled with, as plain values: a colour with its opacity, or a gradient
 * made of stops. The free functions are shorthands that build gradient paints, and those taking a
 * box turn its edges into the start and end points and go through `linear`. Stop positions are
 * fractions of the gradient, 0 at its start and 1 at its end.
 */
#pragma once

#include "assets/studio/Geometry.h"

#include <vector>

namespace art {

/// Straight alpha, each channel from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // Scales the present opacity instead of replacing it: a colour at 0.5 gives 0.25 after
    // alpha(0.5).
    constexpr Colour alpha(double opacity) const { return {r, g, b, a * opacity}; }
    constexpr Colour mixed(Colour other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    // The target carries this colour's own alpha, so the opacity comes out unchanged.
    constexpr Colour lighter(double share) const { return mixed({1, 1, 1, a}, share); }
    constexpr Colour darker(double share) const { return mixed({0, 0, 0, a}, share); }
};

constexpr Colour rgb(unsigned hex, double opacity = 1) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, opacity};
}

struct Stop {
    double at;
    Colour colour;
};
using Stops = std::vector<Stop>;

/// A colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    // Not explicit, so a plain Colour can be passed wherever a Paint is expected.
    Paint(Colour colour) : stops{{0, colour}} {}
    Paint(Kind gradient, Point start, Point end, double reach, Stops colours)
        : kind(gradient), from(start), to(end), radius(reach), stops(std::move(colours)) {}

    Kind kind = Kind::Solid;
    Point from;
    Point to;
    double radius = 0;
    Stops stops;
};

inline Paint linear(Point from, Point to, Stops stops) {
    return {Paint::Kind::Linear, from, to, 0, std::move(stops)};
}
inline Paint vertical(Rect box, Stops stops) {
    return linear(box.at(0, 0), box.at(0, 1), std::move(stops));
}
inline Paint vertical(Rect box, Colour top, Colour bottom) {
    return vertical(box, {{0, top}, {1, bottom}});
}
inline Paint horizontal(Rect box, Stops stops) {
    return linear(box.at(0, 0), box.at(1, 0), std::move(stops));
}
inline Paint radial(Point centre, double radius, Stops stops) {
    return {Paint::Kind::Radial, centre, centre, radius, std::move(stops)};
}

} // namespace art
