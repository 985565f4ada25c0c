#pragma once

#include "Battle/BattleNumbers.h"
#include "Rules/ActiveSkills.h"
#include "Rules/CAttackInfo.h"
#include "Rules/Damage.h"
#include "Rules/Lineup.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>

struct CUserCardInfo;

/// One of the six card places of the player's side: its stats, this turn's attack and its active skill.
class Card : public engine::Layer {
public:
    static constexpr int kSkillAnimationTag = 444;

    /// `leaderSkill` replaces the record's, as a stranger's helper card brings none.
    Card(int place, const CUserCardInfo& record, int leaderSkill);

    void setJumpNumber(engine::Ref<CJumpNum> label);
    void reset();

    const std::string& getName() const { return m_name; }
    int getElement() const { return m_stats.element; }
    int getRecover() const { return m_stats.recover; }
    int getCateGroy() const { return m_stats.category; }
    int getBaseHp() const { return m_stats.hp; }
    int getAttack() const { return m_stats.attack; }
    int getManSkId() const { return m_stats.manSkillId; }
    int getAutoSkId() const { return m_stats.autoSkillId; }
    int getCDMax() const { return m_coolDown.length(); }
    int getCD() const { return m_coolDown.turnsLeft(); }
    const CardStats& stats() const { return m_stats; }
    int getSlot() const { return m_iSlot; }

    engine::Vec2 getCardPos() const;
    CAttackInfo getAttackInfo();
    /// The amount of this turn's attack so far.
    int amount() const { return m_charge.amount; }

    void stoneEraseNotify(int stones);
    void comboNotify();
    CAttackInfo useManSkill();
    void decCD();
    /// Runs the cool-down down until the skill is ready; nothing on a card without one.
    void makeSkillReady();
    void attack();
    void useAutoSkill(float factor);
    int useAutoSkill2(float factor);

    engine::Size contentSize() const override;

protected:
    void onExit() override { removeAllChildren(); }

private:
    void initSkillAtk();
    void standReady();
    void playSkillAnimation();
    void hop(float seconds);

    CardStats m_stats;
    std::string m_name;
    int m_iSlot;
    CoolDown m_coolDown;
    Charge m_charge;
    CAttackInfo m_normal;
    CAttackInfo m_skill;
    engine::Ref<CJumpNum> m_label;
    engine::Ref<engine::Sprite> m_head;
    engine::Ref<engine::ColorLayer> m_glow;
};
