#pragma once

#include <cstdint>

namespace engine {

/// The game's one random stream, a 48-bit linear congruential generator. The same seed gives the same run.
void seedRandom(std::int64_t seed);

/// The next draw, 0 to 2^31 - 1.
int random31();

/// The next draw divided by 2^31: at least 0 and below 1.
double randomUnit();

} // namespace engine
