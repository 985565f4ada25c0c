#pragma once

#include "engine/Layer.h"

#include <functional>

/// The chooser of a payment channel. The shop keeps it off screen: the platform itself asks how to pay.
class PaySelectLayer : public engine::Layer {
public:
    static constexpr int kBackTag = 1;

    /// The answer gets the pressed item.
    explicit PaySelectLayer(std::function<void(engine::Node*)> answer);

private:
    std::function<void(engine::Node*)> m_answer;
};
