#pragma once

#include "engine/Layer.h"

#include <functional>
#include <string>
#include <utility>

struct CCardBaseInfo;
struct CUserCardInfo;

/// The full-screen card detail of an owned card or of a card kind. It hides the bottom bar while it is open and
/// closes on the first touch from 0.6 s after it opened.
class CShowCardInf : public engine::Layer {
public:
    /// What the view shows of a card, from either record.
    struct Card {
        int number = 0;
        std::string name;
        int category = 0;
        int stars = 0;
        int level = 0;
        int maxLevel = 0;
        int exp = 0;
        char expType = 0;
        int hp = 0;
        int attack = 0;
        int recover = 0;
        int cost = 0;
        int skill = 0;
        int skillLevel = 1;
        int leaderSkill = 0;
        bool owned = false;
    };

    /// Built hidden; its creator adds it.
    CShowCardInf();

    /// `withExp` adds the exp still needed for the next level, below the maximum level.
    void show(const CUserCardInfo& card, bool withExp);
    /// The flag does nothing here.
    void show(const CCardBaseInfo& card, bool withExp);
    void hide();
    /// Called once when a touch closes the view, then forgotten.
    void setOnExitCB(std::function<void()> callback) { m_onExit = std::move(callback); }
    void cbCanBeTouched() { m_touchable = true; }
    /// A place for an effect behind the card; there is none.
    void showTorchParticle() {}

    bool isTouchable() const { return m_touchable; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    void showCard(const Card& card, bool withExp);
    void addFrame(const Card& card);
    void addStats(const Card& card, bool withExp);
    void addSkills(const Card& card);
    void addExpLine(const Card& card);

    bool m_touchable = false;
    std::function<void()> m_onExit;
};
