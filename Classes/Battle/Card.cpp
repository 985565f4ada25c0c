/*
 * Keeps one card of the battle row: its picture, its charge for the turn and its active skill.
 * Erased groups and combo steps raise the charge, getAttackInfo() copies it into the ordinary
 * attack, and reset() clears it for the next turn. The skill order is prepared at construction;
 * the cool-down decides when the card stands ready, and useManSkill() hands the order out and
 * starts the wait again.
 */
#include "Battle/Card.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"

#include "Data/Records/Cards.h"
#include "Rules/CSkillLib.h"

#include "engine/Action.h"

using namespace engine;

namespace {

constexpr float kHeadY = 615;
constexpr float kPlaceWidth = 106;
constexpr float kFirstHeadX = 55;
constexpr float kGlowInset = 6;
constexpr Vec2 kReadyRaise{0, 8};
constexpr float kRaiseSeconds = 0.2F;
constexpr float kFlashSeconds = 0.1F;
constexpr float kPulseSeconds = 0.5F;
constexpr int kPulseAlpha = 128;
constexpr float kGroupCountSeconds = 0.3F;
constexpr float kGroupCountDelay = 0.2F;
constexpr float kComboCountSeconds = 0.6F;
constexpr float kBoostHop = 0.3F;
constexpr float kMarkHop = 0.1F;
constexpr int kSkillFrames = 13;
constexpr float kSkillFrameSeconds = 1.0F / 28;

CardStats statsOf(const CUserCardInfo& record, int leaderSkill) {
    return {.hp = record.hp,
            .recover = record.recover,
            .attack = record.attack,
            .element = record.ctype,
            .category = record.category,
            .manSkillId = record.skid,
            .skillLevel = record.sk_lv,
            .autoSkillId = leaderSkill};
}

} // namespace

// m_coolDown is built from m_stats, so m_stats has to stay declared before it in the class.
Card::Card(int place, const CUserCardInfo& record, int leaderSkill)
    : m_stats(statsOf(record, leaderSkill)), m_name(record.name), m_iSlot(place), m_coolDown(m_stats) {
    m_head = addChild(battleSprite(formatted("%d_head.png", record.cid)));
    m_head->setPosition(getCardPos());
    const Size head = m_head->contentSize();
    // The inset comes off both sides: a head 100 wide gets a glow 88 wide. A head narrower than 12
    // gives 0 instead of a negative size.
    const Size glow{std::max(head.width - 2 * kGlowInset, 0.0F), std::max(head.height - 2 * kGlowInset, 0.0F)};
    m_glow = addChild(make<ColorLayer>(kWhite, 0, glow), -1);
    m_glow->setPosition(getCardPos() - Vec2{head.width / 2, head.height / 2} + Vec2{kGlowInset, kGlowInset});
    initSkillAtk();
    m_normal = {};
}

// Place 0 is centred at x 55, place 5 at 5 * 106 + 55 = 585.
Vec2 Card::getCardPos() const {
    return {static_cast<float>(m_iSlot) * kPlaceWidth + kFirstHeadX, kHeadY};
}

Size Card::contentSize() const {
    return m_head->contentSize();
}

void Card::initSkillAtk() {
    if (!CSkillLib::Ins()->getManSkill(m_stats.manSkillId))
        return;
    m_skill = skillOrder(m_stats);
    m_skill.m_ptSource = getCardPos();
}

void Card::setJumpNumber(Ref<CJumpNum> label) {
    m_label = std::move(label);
    m_label->setPosition(getCardPos());
    reset();
}

void Card::reset() {
    if (m_label) {
        m_label->setVisible(false);
        m_label->setNumber(0, 0, 0);
    }
    m_normal = {};
    m_charge = {};
}

CAttackInfo Card::getAttackInfo() {
    m_normal.m_iManSkillId = kNoSkill;
    m_normal.m_iAutoSkillId = kNoSkill;
    // Raising and hopping move the whole layer, not the head inside it, so this point stays the
    // resting place.
    m_normal.m_ptSource = m_head->position();
    m_normal.m_iAmount = m_charge.amount;
    return m_normal;
}

void Card::stoneEraseNotify(int stones) {
    m_normal.m_iElement = m_stats.element;
    m_charge.addGroup(m_stats.attack, stones);
    // Nothing but reset() clears this again, so one large group makes the whole turn's attack hit
    // all targets, even if smaller groups follow.
    if (stones >= kAllTargetsGroupSize)
        m_normal.m_iAllTargets = 1;
    if (m_label) {
        m_label->setVisible(true);
        m_label->setNumber(m_charge.amount, kGroupCountSeconds, kGroupCountDelay);
    }
}

void Card::comboNotify() {
    // A card that has charged nothing this turn gets no combo step, and its number stays as it
    // was.
    if (m_charge.amount == 0)
        return;
    m_charge.addComboStep();
    if (m_label)
        m_label->setNumber(m_charge.amount, kComboCountSeconds, 0);
}

void Card::decCD() {
    if (m_coolDown.tick())
        standReady();
}

void Card::makeSkillReady() {
    if (m_coolDown.runDown())
        standReady();
}

void Card::standReady() {
    m_glow->runAction(
        act::repeatForever(act::sequence(act::fadeTo(kPulseSeconds, kPulseAlpha), act::fadeTo(kPulseSeconds, 0))));
    // moveTo has a fixed end, so repeated raises cannot add up. The label is placed apart from the
    // card's own children and needs a move of its own.
    runAction(act::moveTo(kRaiseSeconds, kReadyRaise));
    if (m_label)
        m_label->runAction(act::moveTo(kRaiseSeconds, getCardPos() + kReadyRaise));
    battle().playEffect("skillavail.wav");
}

CAttackInfo Card::useManSkill() {
    runAction(act::sequence(act::moveTo(kRaiseSeconds, {0, 0}), act::call([this] { playSkillAnimation(); })));
    if (m_label) {
        m_label->stopAllActions();
        m_label->setPosition(getCardPos());
    }
    m_coolDown.restart();
    // The pulse repeats forever, so it has to stop before the opacity is cleared, or it would
    // light the glow again.
    m_glow->stopAllActions();
    m_glow->setOpacity(0);
    battle().playEffect("useskill.wav");
    return m_skill;
}

void Card::playSkillAnimation() {
    auto effect = addChild(battleSprite("skill0001.png"), 1, kSkillAnimationTag);
    effect->setPosition(getCardPos());
    effect->setScale(2);
    effect->runAction(
        act::sequence(act::animate(framesThenBlank("skill00%02d.png", 2, kSkillFrames), kSkillFrameSeconds),
                      act::call([this] { removeChildrenTagged(*this, kSkillAnimationTag); })));
}

void Card::attack() {
    m_glow->runAction(act::sequence(act::fadeTo(kFlashSeconds, kOpaque), act::fadeTo(kFlashSeconds, 0)));
}

// The two moves cancel out, so a raised card ends raised and a resting one at rest.
void Card::hop(float seconds) {
    runAction(act::sequence(act::moveBy(seconds, kReadyRaise), act::moveBy(seconds, Vec2{} - kReadyRaise)));
}

// A factor of 0 or less leaves the charge alone and gives just the shorter hop.
void Card::useAutoSkill(float factor) {
    if (factor > 0) {
        m_charge.amount = scaled(m_charge.amount, factor);
        if (m_label)
            m_label->setNumber(m_charge.amount, kComboCountSeconds, 0);
    }
    hop(factor > 0 ? kBoostHop : kMarkHop);
}

// Works from the card's HP and leaves the charge untouched; applying the result is up to the
// caller.
int Card::useAutoSkill2(float factor) {
    hop(kBoostHop);
    return scaled(m_stats.hp, factor);
}
