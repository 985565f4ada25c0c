#pragma once

#include <cstdint>

namespace engine {

/// A point or an offset; y points up. Built from any numbers, so that layouts need no casts.
struct Vec2 {
    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float x = 0;
    float y = 0;
};

struct Size {
    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;

    float width = 0;
    float height = 0;
};

struct Rect {
    static constexpr Rect around(Vec2 middle, Size extent) { return {middle - extent.centre(), extent}; }

    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= origin.x && point.x <= right() && point.y >= origin.y && point.y <= top();
    }
    constexpr bool overlaps(const Rect& other) const {
        return origin.x < other.right() && other.origin.x < right() && origin.y < other.top() && other.origin.y < top();
    }

    Vec2 origin;
    Size size;
};

/// Maps the points of one space into another by giving that space's axes and origin.
struct Transform {
    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
    constexpr Transform movedBy(Vec2 offset) const { return {xAxis, yAxis, apply(offset)}; }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The way back. A space scaled to 0 has none, and gives a point far outside everything.
    Vec2 unapply(Vec2 point) const;
    /// The upright rectangle around a mapped one that has its corner on the origin.
    Rect bounds(Size size) const;

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;
};

struct Color {
    constexpr bool operator==(const Color&) const = default;

    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

} // namespace engine
