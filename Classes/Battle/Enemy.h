/*
 * Declares a monster that joins the rules' values in m_monster with the sprites that show them.
 * Callers change it through the attack and status methods and read the values back through the
 * getters; the sprites follow by timed actions. Sprites for drops may be null, depending on the
 * record.
 */
#pragma once

#include "Battle/BattleBars.h"
#include "Rules/CAttackInfo.h"
#include "Rules/Monster.h"

#include "engine/Layer.h"
#include "engine/Sprite.h"

struct CDgMonsterInfo;

/// One monster of a step: its values, picture, HP bar, counter, status icons and drops.
class Enemy : public engine::Layer {
public:
    /// `place` is the middle of the bottom edge of its picture.
    Enemy(const CDgMonsterInfo& record, engine::Vec2 place);
    ~Enemy() override;

    bool isAlive() const { return m_monster.isAlive(); }
    int getElement() const { return m_monster.element; }
    int getArmor() const { return m_monster.armor; }
    int getCurHp() const { return m_monster.hp; }
    int getExp() const { return m_iExp; }
    // Gold from the record's drop_gold, unlike collectDropGold(), which gives stepDropGold, the
    // amount shown on the gold box.
    int getDropGold() const { return m_iConfigGold; }
    int collectDropGold() const { return m_iEntryGold; }
    // The centre of the picture, not the place given to the constructor.
    engine::Vec2 getEnemyPos() const { return m_picture->position(); }
    engine::Size getEnemySize() const { return m_picture->contentSize(); }
    int getWidth() const { return static_cast<int>(getEnemySize().width); }
    int getHeight() const { return static_cast<int>(getEnemySize().height); }
    bool isDelay() const { return m_monster.delayed; }
    bool isArmorBroken() const { return m_monster.isArmorBroken(); }
    // True while the picture or a drop still has actions to run, even if the monster is already
    // dead.
    bool isActionRunning() const;
    const Monster& monster() const { return m_monster; }
    int counter() const { return m_monster.counter; }

    /// -1 when dead, 0 when it does not attack this turn, else its attack.
    int attack();
    void setPoison();
    void setDelay(int turns);
    void breakArmor(float value, int turns);
    void beAttacked(const CAttackInfo& order, float delay);
    void bePoisoned(int amount);
    int collectDropItem();
    void openBox();

protected:
    void onExit() override { removeAllChildren(); }

private:
    void runAnim(int element, float delay);
    void moneyDrop(int delay);
    void showCounter();
    void dieAfter(float delay, bool byPoison);
    engine::Vec2 iconPlace(float across) const;

    Monster m_monster;
    // The HP at the start, kept as the full length of the bar while m_monster.hp falls.
    int m_iMaxHp = 0;
    int m_iExp = 0;
    int m_iConfigGold = 0;
    int m_iEntryGold = 0;
    // 0 when the monster drops no card.
    int m_iDropStar = 0;
    // Set by setPoison() and not cleared again.
    bool m_bPoisoned = false;
    engine::Vec2 m_place;
    engine::Ref<engine::Sprite> m_caption;
    engine::Ref<engine::NumberLabel> m_counterLabel;
    engine::Ref<engine::Node> m_pictureHolder;
    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<engine::Sprite> m_poisonIcon;
    engine::Ref<engine::NumberLabel> m_poisonNumber;
    engine::Ref<engine::Sprite> m_delayIcon;
    engine::Ref<engine::Sprite> m_armorIcon;
    engine::Ref<CMonsterBlood> m_blood;
    engine::Ref<engine::Sprite> m_dropCard;
    engine::Ref<engine::Sprite> m_goldBox;
    engine::Ref<engine::Sprite> m_effect;
    engine::Ref<engine::NumberLabel> m_goldLabel;
};
