#pragma once

#include "Cards/MaterialMatch.h"

#include "Common/Results.h"

#include "engine/Layer.h"

#include <functional>
#include <optional>

class CShowCardInf;
class Dialog2;

/// The evolution of the base card in combine slot 0: the card, the materials its evolution needs matched to cards
/// of the box, the card it becomes and the gold it costs. Its one button asks the listener to evolve.
class Evolution : public engine::Layer {
public:
    static constexpr int kBaseHeadTag = 111;
    static constexpr int kTargetHeadTag = 112;
    static constexpr int kFoodHeadTag = 120;

    explicit Evolution(std::function<void()> evolve);
    ~Evolution() override;

    bool canEvolve() const { return m_bCanEvolve; }
    bool foodInTeam() const { return m_bFoodInTeam; }
    bool foodLocked() const { return m_bFoodLocked; }
    Dialog2* lockAlert() const { return m_lockAlert.get(); }
    CShowCardInf* detailView() const { return m_detail.get(); }
    engine::Node* button() const { return m_button.get(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

private:
    void initBaseCard(const CUserCardInfo& card);
    void initFoodCard(const CUserCardInfo& card);
    void initTargetCard(int cardNumber, int skillLevel, int baseSkill);
    void addRows(engine::Vec2 head, const std::string& levelName, const std::string& level, int skill,
                 const std::string& skillLevel, int hp, int attack, int recover);
    void waitShowInfo();
    void showAlertLock();
    void cbAlertLock(const Dialog2Ret& answer);

    std::function<void()> m_evolve;
    engine::Ref<engine::Node> m_button;
    bool m_bCanEvolve = true;
    bool m_bFoodInTeam = false;
    bool m_bFoodLocked = false;
    engine::Ref<CShowCardInf> m_detail;
    engine::Vec2 m_touchStart;
    bool m_moved = false;
    engine::Ref<Dialog2> m_lockAlert;
    engine::Ref<engine::Node> m_levelValue;
    std::array<int, kEvolutionMaterialCount> m_need{};
    int m_target = 0;
    std::optional<CUserCardInfo> m_base;
};
