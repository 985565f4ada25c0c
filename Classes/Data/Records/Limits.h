#pragma once

#include <cstddef>

/// The most bytes that a record keeps of an id, a name or a short text.
constexpr std::size_t kShortTextBytes = 99;
