#pragma once

#include "engine/Layer.h"

#include <functional>

/// The end of an evolution: the old card fades into the new one through a shine and a light, then the new card's
/// values at level 1. Any touch, at any moment, hands control back.
class EvoOverShow : public engine::Layer {
public:
    explicit EvoOverShow(std::function<void()> done);

    void showCardInfo();
    /// A place for a torch effect; there is none.
    void showTorchParticle() {}
    bool showsCardInfo() const { return m_infoShown; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    std::function<void()> m_done;
    bool m_infoShown = false;
};
