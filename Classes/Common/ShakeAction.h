#pragma once

#include "engine/Action.h"

/// Shakes a node within 3 points of a rest point, and leaves it there at the end.
class ShakeAction : public engine::Tween {
public:
    static constexpr float kReach = 3;
    /// From this part of the duration on the node stays at rest.
    static constexpr float kSettleFrom = 0.95F;

    static std::unique_ptr<ShakeAction> actionWithDuration(float seconds, engine::Vec2 rest);

    ShakeAction(float seconds, engine::Vec2 rest) : engine::Tween(seconds), m_rest(rest) {}

    void step(engine::Node& node, float t) override;

private:
    engine::Vec2 m_rest;
};

/// A draw from `a` to `b`, both included, in 32768 steps.
float RandomFloat(float a, float b);
