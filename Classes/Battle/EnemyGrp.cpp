/*
 * Runs the monsters of one step as a group: it picks targets, spreads the player's attacks and
 * skills, and plays the monsters' turn. An order goes through beAttacked(), where a status skill
 * ends in chkBuff() and any damage goes on to attackEnemy(). attack() deals the poison first and
 * then starts a timer whose ticks report one monster's blow each, until an order marked finished
 * ends the turn. m_iLiving and m_iTarget are kept right by died(), which must run once for each
 * death.
 */
#include "Battle/EnemyGrp.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/BattleNumbers.h"

#include "Data/Records/Dungeons.h"
#include "Rules/ActiveSkills.h"
#include "Rules/CSkillLib.h"
#include "Rules/Damage.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Numeric.h"

#include <algorithm>
#include <cmath>

#include <cstdlib>

using namespace engine;

namespace {

constexpr float kRowY = 686;
constexpr float kAimTurnSeconds = 3;
constexpr float kFirstTurnDelay = 0.5F;
constexpr float kPoisonedTurnDelay = 1.5F;
constexpr float kTurnInterval = 0.3F;
constexpr float kBoxDropDelay = 1.0F;
constexpr float kShakeSeconds = 1.0F;

} // namespace

EnemyGrp::EnemyGrp(const CDgStepInfo& step, std::function<void(const CAttackInfo&)> listener)
    : m_listener(std::move(listener)) {
    enableTouch(0, TouchMode::Share);
    const std::size_t count = std::min<std::size_t>(step.monsters.size(), kMaxMonsters);
    std::vector<float> widths;
    // The pictures are measured before any monster is built, because each centre depends on the
    // widths of the whole row.
    for (std::size_t i = 0; i < count; ++i)
        widths.push_back(battlePicture(formatted("%d_hero.png", step.monsters[i].cid)).size().width);
    const std::vector<float> centres = monsterCentres(widths);
    m_iLiving = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i)
        m_enemies.push_back(addChild(make<Enemy>(step.monsters[i], Vec2{centres[i], kRowY})));
    m_aim = addChild(battleSprite("aim.png"), 2);
    // The aim is parked far outside the screen while no target is chosen.
    m_aim->setPosition({-1000, -1000});
    m_aim->runAction(act::repeatForever(act::rotateBy(kAimTurnSeconds, 360)));
    m_iGoldBox = step.gold_box;
    // An empty step would make the remainder divide by zero.
    if (m_iGoldBox > 0 && count > 0)
        m_iBoxHolder = std::rand() % static_cast<int>(count);
}

EnemyGrp::~EnemyGrp() {
    LOG_TRACE("EnemyGrp::~EnemyGrp");
}

void EnemyGrp::onExit() {
    disableTouch();
    unscheduleAll();
    removeAllChildren();
}

// Returns false in every case, so choosing a target never claims the touch. With one monster left
// there is nothing to choose.
bool EnemyGrp::onTouchBegan(const Touch& touch) {
    if (m_iLiving <= 1)
        return false;
    const Vec2 point = toNodeSpace(touch.position);
    for (int i = 0; i < std::ssize(m_enemies); ++i) {
        const Enemy& enemy = *m_enemies[i];
        const Vec2 offset = point - enemy.getEnemyPos();
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        // The reach is a full width from the centre, not half: a picture 200 wide is hit 199 away.
        // Reaches of neighbours can overlap, and the first living monster in the row wins.
        if (!enemy.isAlive() || distance >= enemy.getEnemySize().width)
            continue;
        // Touching the chosen monster again gives the choice back to lookupWeakest().
        if (i == m_iTarget) {
            releaseTarget();
        } else {
            m_iTarget = i;
            m_aim->setPosition(enemy.getEnemyPos());
        }
        break;
    }
    return false;
}

void EnemyGrp::releaseTarget() {
    m_iTarget = kNoTarget;
    m_aim->setPosition({-1000, -1000});
}

int EnemyGrp::lookupWeakest(const CAttackInfo& order) const {
    std::vector<Monster> monsters;
    // The dead are passed on too, so that the index found also fits m_enemies.
    for (const auto& enemy : m_enemies)
        monsters.push_back(enemy->monster());
    return weakestMonster(monsters, order.m_iElement).value_or(-1);
}

// Makes the same choice as beAttacked(), so ask before the attack is dealt. The list ends with {0,
// 0} as a marker: three living monsters give four points, and no target gives the marker alone.
// The next call overwrites the list.
const std::vector<Vec2>& EnemyGrp::queryAtkPos(const CAttackInfo& order) {
    m_targets.clear();
    if (order.m_iAllTargets == 1) {
        for (const auto& enemy : m_enemies) {
            if (enemy->isAlive())
                m_targets.push_back(enemy->getEnemyPos());
        }
    } else {
        const int index = m_iTarget != kNoTarget ? m_iTarget : lookupWeakest(order);
        if (index >= 0)
            m_targets.push_back(m_enemies[index]->getEnemyPos());
    }
    m_targets.push_back({0, 0});
    return m_targets;
}

// Returns true if the order was a status skill, which is then fully dealt with and does no direct
// damage. It reaches all living monsters, whatever the chosen target.
bool EnemyGrp::chkBuff(const CAttackInfo& order) {
    const SkillEffect effect = skillEffect(order.m_iManSkillId);
    const CManSkillInfo* skill = CSkillLib::Ins()->getManSkill(order.m_iManSkillId);
    if (!skill || (effect != SkillEffect::Poison && effect != SkillEffect::Delay && effect != SkillEffect::ArmorBreak))
        return false;
    if (effect == SkillEffect::Poison) {
        // Poison is held once for the group, and a later one replaces the amount.
        m_bPoisoned = true;
        m_iPoison = order.m_iAmount;
    }
    for (const auto& enemy : m_enemies) {
        if (!enemy->isAlive())
            continue;
        if (effect == SkillEffect::Poison)
            enemy->setPoison();
        else if (effect == SkillEffect::Delay)
            enemy->setDelay(skill->m_turns);
        else
            enemy->breakArmor(skill->m_value, skill->m_turns);
    }
    return true;
}

void EnemyGrp::beAttacked(const CAttackInfo& order, float delay) {
    if (order.m_iManSkillId != kNoSkill && chkBuff(order))
        return;
    if (order.m_iAllTargets == 1) {
        for (int i = 0; i < std::ssize(m_enemies); ++i) {
            if (m_enemies[i]->isAlive())
                attackEnemy(i, order, delay);
        }
        // With one monster left, onTouchBegan() ignores touches, so the player could no longer
        // take the aim away.
        if (m_iTarget != kNoTarget && m_iLiving == 1)
            releaseTarget();
        return;
    }
    const int index = m_iTarget != kNoTarget ? m_iTarget : lookupWeakest(order);
    if (index >= 0)
        attackEnemy(index, order, delay);
}

// Expects a living monster; a dead one would be counted by died() again.
void EnemyGrp::attackEnemy(int index, const CAttackInfo& order, float delay) {
    Enemy& enemy = *m_enemies[index];
    const Hit hit = hitOn(enemy.monster(), order);
    if (isGravitySkill(order.m_iManSkillId))
        runAction(shakeAbout(kShakeSeconds, {0, 0}));
    auto number = addChild(CHurtNum::initNumber(elementNumberFont(order.m_iElement, "rednum.png")), 1);
    number->setPosition(enemy.getEnemyPos());
    number->setNumber(hit.shown, hit.damage, delay);
    number->runAction(act::after(delay + 1.5F, [node = number.get()] { node->removeFromParent(); }));
    // The monster gets a copy with the damage worked out by hitOn(); the caller's order stays
    // unchanged for the next target.
    CAttackInfo dealt = order;
    dealt.m_iAmount = hit.damage;
    enemy.beAttacked(dealt, delay);
    if (enemy.isAlive())
        return;
    died(index);
    if (m_iGoldBox > 0 && index == m_iBoxHolder)
        dropbox(enemy.getEnemyPos(), delay + kBoxDropDelay);
}

void EnemyGrp::died(int index) {
    --m_iLiving;
    if (index == m_iTarget)
        releaseTarget();
}

void EnemyGrp::dropbox(Vec2 point, float delay) {
    constexpr int kBoxFrames = 4;
    constexpr float kBoxSeconds = 0.5F;
    // There is one box at a time, so an earlier one makes way.
    if (m_droppedBox)
        m_droppedBox->removeFromParent();
    m_droppedBox = addChild(battleSprite("blank.png"));
    m_droppedBox->setAnchorPoint({0.5, 0});
    m_droppedBox->setPosition({point.x, kRowY});
    std::vector<Picture> frames;
    for (int n = 1; n <= kBoxFrames; ++n)
        frames.push_back(battlePicture(formatted("boxdrop%d.png", n)));
    m_droppedBox->runAction(act::sequence(act::delay(delay), animationOver(std::move(frames), kBoxSeconds)));
    battle().playEffect("boxdrop.wav");
}

void EnemyGrp::attack() {
    if (m_bPoisoned) {
        for (int i = 0; i < std::ssize(m_enemies); ++i) {
            if (!m_enemies[i]->isAlive())
                continue;
            m_enemies[i]->bePoisoned(m_iPoison);
            if (!m_enemies[i]->isAlive())
                died(i);
        }
    }
    // Poison needs the longer wait so that its numbers and shakes are seen before the first blow.
    schedule(&EnemyGrp::cbEnemy, m_bPoisoned ? kPoisonedTurnDelay : kFirstTurnDelay);
}

void EnemyGrp::cbEnemy(float /*elapsed*/) {
    schedule(&EnemyGrp::cbEnemy, kTurnInterval);
    // Monsters that are dead or still counting down are passed over within the same tick. With
    // results 0, 120 and -1, the first tick reports 120 and the second finds nobody left and
    // reports the end.
    while (m_iNextAttacker < std::ssize(m_enemies)) {
        Enemy& enemy = *m_enemies[m_iNextAttacker++];
        const int value = enemy.attack();
        if (value > 0) {
            m_order.m_bFinished = false;
            m_order.m_iElement = enemy.getElement();
            m_order.m_iAmount = value;
            m_order.m_ptSource = enemy.getEnemyPos();
            m_listener(m_order);
            return;
        }
    }
    // The other fields still hold the last blow, so the listener has to look at m_bFinished first.
    m_order.m_bFinished = true;
    m_iNextAttacker = 0;
    // Index and timer are settled before the listener runs, so a new turn started from there is
    // not cancelled.
    unschedule(&EnemyGrp::cbEnemy);
    m_listener(m_order);
}

// The aim turns forever and is left out, or this would stay true.
bool EnemyGrp::isActionRunning() const {
    for (const auto& enemy : m_enemies) {
        if (enemy->isActionRunning())
            return true;
    }
    return m_droppedBox && m_droppedBox->hasActions();
}

bool EnemyGrp::isSbDelayed() const {
    return std::any_of(m_enemies.begin(), m_enemies.end(), [](const auto& e) { return e->isAlive() && e->isDelay(); });
}

bool EnemyGrp::isArmorBroken() const {
    return std::any_of(m_enemies.begin(), m_enemies.end(),
                       [](const auto& e) { return e->isAlive() && e->isArmorBroken(); });
}

int EnemyGrp::collectCard() {
    int cards = 0;
    for (const auto& enemy : m_enemies)
        cards += enemy->collectDropItem();
    return cards;
}

// drop_gold counts for each monster, the entry gold for the dead. With 10 each, and 5 more on the
// one that died, two monsters give 10 + 5 + 10 = 25. Sums stop at the limit instead of
// overflowing.
int EnemyGrp::collectGold() {
    int gold = 0;
    for (const auto& enemy : m_enemies) {
        gold = saturatedSum(gold, enemy->getDropGold());
        if (!enemy->isAlive())
            gold = saturatedSum(gold, enemy->collectDropGold());
    }
    if (isAllEnemyDead() && haveGoldBox()) {
        for (const auto& enemy : m_enemies)
            enemy->openBox();
    }
    return gold;
}

int EnemyGrp::collectExp() const {
    int exp = 0;
    for (const auto& enemy : m_enemies) {
        if (!enemy->isAlive())
            exp = saturatedSum(exp, enemy->getExp());
    }
    return exp;
}

// Looks at the dead monsters' entry gold, not at m_iGoldBox, which belongs to the step.
bool EnemyGrp::haveGoldBox() const {
    return std::any_of(m_enemies.begin(), m_enemies.end(),
                       [](const auto& e) { return !e->isAlive() && e->collectDropGold() > 0; });
}
