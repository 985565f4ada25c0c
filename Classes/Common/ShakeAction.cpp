/*
 * Moves a node to a fresh random point around its rest point on each step, then holds it at rest.
 */
#include "Common/ShakeAction.h"

#include "engine/Random.h"

namespace {
constexpr int kLow15Bits = 0x7FFF;
} // namespace

std::unique_ptr<ShakeAction> ShakeAction::actionWithDuration(float seconds, engine::Vec2 rest) {
    return std::make_unique<ShakeAction>(seconds, rest);
}

void ShakeAction::step(engine::Node& node, float t) {
    const engine::Vec2 shaken{RandomFloat(m_rest.x - kReach, m_rest.x + kReach),
                              RandomFloat(m_rest.y - kReach, m_rest.y + kReach)};
    node.setPosition(t > kSettleFrom ? m_rest : shaken);
}

float RandomFloat(float a, float b) {
    const int draw = engine::random31() & kLow15Bits;
    // The draw runs from 0 to 32767, so the fraction reaches both 0 and 1 and both ends can occur.
    return a + (b - a) * (static_cast<float>(draw) / static_cast<float>(kLow15Bits));
}
