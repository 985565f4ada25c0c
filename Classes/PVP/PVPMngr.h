#pragma once

#include "Data/Records/Pvp.h"

#include "engine/Menu.h"
#include "engine/Node.h"

#include <array>

class TextNode;
class TitleBar;

/// What an arena fight earned, shown after its replay: the score and merit gained and the new totals, revealed one
/// by one. Its back button leads to the arena lobby.
class PVPMngr : public engine::Node {
public:
    static constexpr int kValueCount = 4;
    static constexpr float kRevealSeconds = 0.2F;

    PVPMngr();

    /// Shows the reward of the attack reply that the store holds now.
    void show();
    /// One step of the reveal.
    void updateTime(float elapsed);
    void btnCallback();
    void innerExit();

    // What tests look at
    int revealStep() const { return m_revealStep; }
    const PvpReward& reward() const { return m_reward; }
    TextNode& value(int index) const { return *m_values.at(static_cast<std::size_t>(index)); }
    TextNode& caption(int index) const { return *m_captions.at(static_cast<std::size_t>(index)); }
    TitleBar& titleBar() const { return *m_pTitle; }
    engine::MenuItem& backButton() const { return *m_pBackBtn; }

private:
    engine::Ref<TitleBar> m_pTitle;
    engine::Ref<engine::MenuItem> m_pBackBtn;
    std::array<engine::Ref<TextNode>, kValueCount> m_captions;
    std::array<engine::Ref<TextNode>, kValueCount> m_values;
    int m_revealStep = 0;
    PvpReward m_reward;
};
