#pragma once

#include "Common/Answer.h"
#include "Common/Results.h"

#include "Data/Records/Cards.h"

#include "engine/Layer.h"

#include <optional>

class CShowCardInf;
class TextNode;

enum PwUpBaseMode {
    PwUpBaseMode_PwUpBase = 0,
    PwUpBaseMode_SkUpBase = 1,
    PwUpBaseMode_PwUpResult = 3,
    PwUpBaseMode_SkUpResult = 5,
};

/// What the player chose on the power-up screen.
struct PwUpBaseRet {
    static constexpr int kAddMaterials = 0;
    static constexpr int kStart = 1;
    static constexpr int kLeaveResult = 2;
    int choice = -1;
};

/// The base card of a power-up or skill-up with its materials, the exp or chance they give and the gold it costs,
/// and the add and start buttons; after a power-up, the new values counted up level by level.
class PwUpBase : public engine::Layer {
public:
    static constexpr int kHeadTag = 121;
    static constexpr int kEndDialogTag = 82;
    /// The count-up of a power-up result ticks this often, a level a second.
    static constexpr float kCountUpSeconds = 0.05F;

    PwUpBase(Answer<PwUpBaseRet> answer, bool afterResult, int mode);
    ~PwUpBase() override;

    int mode() const { return m_mode; }
    bool canStart() const { return m_canStart; }
    bool startCovered() const { return m_startCovered; }
    bool addCovered() const { return m_addCovered; }
    /// The exp the materials give, or on the skill screens the chance in per cent.
    int expGain() const { return m_expGain; }
    long long cost() const { return m_cost; }
    bool countingUp() const;
    CShowCardInf* detailView() const { return m_detail.get(); }
    std::string levelText() const;

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onExit() override;

private:
    void initButton();
    void showFood(bool skill);
    void showBaseCardInf(bool skill);
    void showExpPanel(const CUserCardInfo& card);
    void showSkillPanel(const CUserCardInfo& card);
    void showCost(long long cost, engine::Vec2 at);
    void setBaseCardInf(const CUserCardInfo& card);
    void setStats(int level, int maxLevel, int hp, int attack, int recover, int exp);
    void coverStart();
    void coverAdd();
    void waitShowInfo();
    void lvlUpAnim();
    void answer(int choice);
    void newbieEnd(const Dialog1Ret& answer);

    Answer<PwUpBaseRet> m_answer;
    PwUpBaseRet m_ret;
    engine::Ref<engine::Node> m_addButton;
    engine::Ref<engine::Node> m_startButton;
    engine::Ref<engine::Node> m_currentBar;
    engine::Ref<engine::Node> m_predictedBar;
    int m_expGain = 0;
    long long m_cost = 0;
    bool m_afterResult;
    bool m_canStart = false;
    bool m_addCovered = false;
    bool m_startCovered = false;
    engine::Ref<TextNode> m_level;
    engine::Ref<TextNode> m_hp;
    engine::Ref<TextNode> m_recover;
    engine::Ref<TextNode> m_attack;
    engine::Ref<TextNode> m_exp;
    std::optional<CUserCardInfo> m_resultCard;
    bool m_moved = false;
    int m_mode;
    bool m_skillAtMax = false;
    engine::Vec2 m_touchStart;
    bool m_holdFired = false;
    engine::Ref<CShowCardInf> m_detail;
    int m_levelStep = 0;
    int m_tick = 0;
};
