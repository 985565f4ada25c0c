#pragma once

#include "Data/Records/Player.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

class ActNumTTF;
class TextNode;

/// The top user panel: name, level, gold, coins, the exp and stamina bars with their numbers and the countdown to
/// the next stamina point. Its one-second tick also keeps the game's server clock going.
class CUsrInfoPanel : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 211;

    CUsrInfoPanel();

    /// Redraws everything from the player record; nothing without one.
    void showData();
    void updateTime(float elapsed);

    int localStamina() const { return m_localStamina; }
    float countdown() const { return m_countdown; }
    TextNode* countdownLabel() const { return m_pCountdown.get(); }
    ActNumTTF* staminaNumber() const { return m_pStamina.get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void build();
    /// Shows the local stamina on the number and the bar.
    void showLocalStamina(int recoverSeconds);

    engine::Ref<engine::Sprite> m_pExpBar;
    engine::Ref<engine::Sprite> m_pStaminaBar;
    engine::Ref<TextNode> m_pName;
    engine::Ref<ActNumTTF> m_pLevel;
    engine::Ref<ActNumTTF> m_pGold;
    engine::Ref<ActNumTTF> m_pCoin;
    engine::Ref<TextNode> m_pCountdown;
    engine::Ref<ActNumTTF> m_pStamina;
    engine::Ref<ActNumTTF> m_pExp;
    CUserInfo m_player;
    /// Seconds until the next stamina point.
    float m_countdown = 0;
    int m_localStamina = 0;
    /// The server clock at the previous tick.
    int m_lastClock = 0;
    bool m_bFirstShow = true;
    bool m_bNewData = false;
};
