#include "engine/Random.h"

#include <cstdlib>

namespace engine {
namespace {

// A state of our own, so that no library that draws from the C library's stream disturbs a replay.
unsigned short state[3] = {0x330E, 0, 0};

} // namespace

void seedRandom(std::int64_t seed) {
    state[0] = 0x330E;
    state[1] = static_cast<unsigned short>(seed);
    state[2] = static_cast<unsigned short>(seed >> 16);
}

int random31() {
    return static_cast<int>(nrand48(state));
}

double randomUnit() {
    return random31() / 2147483648.0;
}

} // namespace engine
