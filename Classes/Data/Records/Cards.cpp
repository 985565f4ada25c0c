#include "Data/Records/Cards.h"

#include "engine/Numeric.h"

int statAtLevel(std::uint16_t base, float growth, int level) {
    const float gain = static_cast<float>(engine::saturatedDifference(level, 1)) * growth;
    return engine::truncated(static_cast<float>(base) + gain);
}
