#pragma once

#include <climits>
#include <concepts>
#include <cstdint>
#include <utility>

namespace engine {

/// The nearest int to a wider whole number.
constexpr int saturated(std::integral auto value) {
    if (std::cmp_greater(value, INT_MAX))
        return INT_MAX;
    return std::cmp_less(value, INT_MIN) ? INT_MIN : static_cast<int>(value);
}

/// Cuts toward zero and stays inside an int; not-a-number gives 0.
constexpr int truncated(double value) {
    if (value >= INT_MAX)
        return INT_MAX;
    if (value <= INT_MIN)
        return INT_MIN;
    return value == value ? static_cast<int>(value) : 0;
}

/// The nearest int; a half goes up.
constexpr int rounded(double value) {
    const int cut = truncated(value + 0.5);
    return cut > value + 0.5 && cut > INT_MIN ? cut - 1 : cut;
}

constexpr int saturatedSum(int a, int b) {
    return saturated(std::int64_t{a} + b);
}

constexpr int saturatedDifference(int a, int b) {
    return saturated(std::int64_t{a} - b);
}

constexpr int saturatedProduct(int a, int b) {
    return saturated(std::int64_t{a} * b);
}

} // namespace engine
