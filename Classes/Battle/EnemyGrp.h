#pragma once

#include "Battle/Enemy.h"
#include "Rules/CAttackInfo.h"

#include "engine/Layer.h"

#include <functional>
#include <vector>

struct CDgStepInfo;

/// The monsters of one step: their layout, the player's target, the damage of the player's orders, the monsters'
/// turn and the drops of a cleared step.
class EnemyGrp : public engine::Layer {
public:
    static constexpr int kNoTarget = 255;

    /// The listener gets each monster's order and then the end mark; it copies what it keeps.
    EnemyGrp(const CDgStepInfo& step, std::function<void(const CAttackInfo&)> listener);
    ~EnemyGrp() override;

    /// Where the order's shots go; the list ends with a point whose y is 0.
    const std::vector<engine::Vec2>& queryAtkPos(const CAttackInfo& order);
    void beAttacked(const CAttackInfo& order, float delay);
    void attack();

    bool isAllEnemyDead() const { return m_iLiving <= 0; }
    bool isActionRunning() const;
    /// The monsters' orders are on their way.
    bool isTakingTurn() const { return isScheduled(&EnemyGrp::cbEnemy); }
    bool isSbDelayed() const;
    bool isArmorBroken() const;
    bool isPoison() const { return m_bPoisoned; }
    int collectCard();
    int collectGold();
    int collectExp() const;
    bool haveGoldBox() const;

    int target() const { return m_iTarget; }
    const std::vector<engine::Ref<Enemy>>& enemies() const { return m_enemies; }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onExit() override;

private:
    int lookupWeakest(const CAttackInfo& order) const;
    bool chkBuff(const CAttackInfo& order);
    void attackEnemy(int index, const CAttackInfo& order, float delay);
    void died(int index);
    void releaseTarget();
    void cbEnemy(float elapsed);
    void dropbox(engine::Vec2 point, float delay);

    int m_iTarget = kNoTarget;
    std::vector<engine::Ref<Enemy>> m_enemies;
    bool m_bPoisoned = false;
    int m_iPoison = 0;
    std::function<void(const CAttackInfo&)> m_listener;
    engine::Ref<engine::Sprite> m_aim;
    engine::Ref<engine::Sprite> m_droppedBox;
    int m_iGoldBox = 0;
    int m_iBoxHolder = 0;
    CAttackInfo m_order;
    int m_iNextAttacker = 0;
    int m_iLiving = 0;
    std::vector<engine::Vec2> m_targets;
};
