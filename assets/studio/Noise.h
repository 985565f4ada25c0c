#pragma once

#include <cmath>
#include <cstdint>

namespace art {

/// A number in [0, 1) that depends on nothing but the arguments.
constexpr double hashed(int x, int y, int seed = 0) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1u + static_cast<std::uint32_t>(y) * 0x85ebca6bu +
                         static_cast<std::uint32_t>(seed) * 0xc2b2ae35u + 0x27d4eb2fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return (bits ^ bits >> 16) / 4294967296.0;
}

/// Smooth noise in [0, 1) with features about one unit wide; each further octave adds finer detail.
inline double noise(double x, double y, int seed = 0, int octaves = 1) {
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const auto row = [&](int at) {
        return std::lerp(hashed(left, at, seed), hashed(left + 1, at, seed), ease(x - left));
    };
    const double coarse = std::lerp(row(top), row(top + 1), ease(y - top));
    return octaves > 1 ? std::lerp(coarse, noise(x * 2, y * 2, seed + 1, octaves - 1), 0.4) : coarse;
}

/// A repeatable stream of numbers. Roll in separate statements or inside braces: arguments have no fixed order.
class Dice {
public:
    explicit Dice(int seed) : m_seed(seed) {}

    double between(double low, double high) { return low + (high - low) * hashed(m_rolls++, 0, m_seed); }
    int below(int count) { return static_cast<int>(between(0, count)); }
    bool chance(double probability) { return between(0, 1) < probability; }

private:
    int m_seed;
    int m_rolls = 0;
};

} // namespace art
