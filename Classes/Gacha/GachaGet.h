#pragma once

#include "Gacha/CCardInfo.h"
#include "Gacha/GachaTypes.h"

#include "engine/Action.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <functional>
#include <string>
#include <vector>

/// The full-screen reveal of a draw: a hand and a prompt until the player touches the screen or shakes the phone,
/// then a timed show of the card or cards drawn. From `kClosableAfter` a touch closes it and calls the owner back.
class GachaGet : public engine::Layer {
public:
    enum RevealState {
        RevealState_Revealing = 0,
        RevealState_Waiting = 1,
        RevealState_Closable = 2,
    };
    /// Seconds from the start of the reveal.
    static constexpr float kUserPanelAfter = 3.5F;
    static constexpr float kClosableAfter = 5.9F;
    /// A change of the phone's z acceleration beyond this, in multiples of gravity, is a shake.
    static constexpr double kShakeThreshold = 0.5;

    /// One card, named by its ucid.
    GachaGet(int kind, std::string ucid, std::function<void()> closed);
    /// The cards of the store's draw result list.
    GachaGet(int kind, std::function<void()> closed);

    void handScroll();
    void handScrollTen();
    void handScrollTwo();
    void showUsrInf(float elapsed);
    void infCouldBeShow(float elapsed);
    void closeSelf();

    int kind() const { return m_kind; }
    int revealState() const { return m_state; }
    int stars() const { return m_stars; }
    const std::string& ucid() const { return m_ucid; }
    const std::vector<engine::Ref<CCardInfo>>& cards() const { return m_cards; }
    /// The single reveal's card picture and quality badge; null when there is none.
    engine::Sprite* cardPicture() const { return m_hero.get(); }
    engine::Sprite* qualityBadge() const { return m_badge.get(); }
    engine::Sprite* starStrip() const { return m_strip.get(); }

protected:
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onAccelerate(const engine::Acceleration& acceleration) override;

private:
    void start();
    void openHand();
    void endSetUp();
    /// Adds a picture of the reveal, unseen, with its sequence.
    void place(engine::Sprite* picture, engine::Vec2 at, int z, engine::ActionPtr sequence);

    int m_kind;
    std::function<void()> m_closed;
    int m_stars = 0;
    std::string m_ucid;
    int m_state = RevealState_Revealing;
    double m_lastZ = 0;

    engine::Ref<engine::Sprite> m_strip;
    engine::Ref<engine::Sprite> m_secondStrip;
    engine::Ref<engine::Sprite> m_panel;
    engine::Ref<engine::Sprite> m_light;
    engine::Ref<engine::Sprite> m_hero;
    engine::Ref<engine::Sprite> m_badge;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<engine::Sprite> m_hand;
    engine::Ref<engine::Sprite> m_prompt;
    std::vector<engine::Ref<CCardInfo>> m_cards;
};
