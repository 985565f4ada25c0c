/*
 * Lets leader skills act when max HP is set, before and after the side attacks, and when it is
 * hit. The Rules functions work on a lineup() snapshot, and the methods here carry the results
 * into HP, m_order and the hops of the cards.
 */
#include "Battle/Player.h"

#include "Rules/LeaderSkills.h"

#include "engine/Numeric.h"

using namespace engine;

namespace {

/// Only the hop of a card whose skill acted, without a factor.
constexpr float kMarkOnly = -1;
constexpr float kHealCountSeconds = 0.2F;

} // namespace

void Player::applyHpSkill() {
    const Lineup cards = lineup();
    constexpr int kHpSkill = 37;
    const bool holds = (cards[kLeaderPlace] && cards[kLeaderPlace]->autoSkillId == kHpSkill) ||
                       (cards[kHelperPlace] && cards[kHelperPlace]->autoSkillId == kHpSkill);
    if (!holds)
        return;
    int maxHp = 0;
    for (const auto& card : m_cards) {
        if (!card)
            continue;
        // A card without a factor still adds its base HP, and the saturated sum stops at its limit
        // instead of wrapping round.
        const std::optional<float> factor = hpFactor(cards, card->stats());
        maxHp = saturatedSum(maxHp, factor ? card->useAutoSkill2(*factor) : card->getBaseHp());
    }
    m_iMaxHp = maxHp;
}

bool Player::doAutoSkillBeforeAttacking() {
    if (!m_bErased)
        return false;
    const Lineup cards = lineup();
    bool acted = false;
    if (const auto boosts = attackBoosts(cards, attacks(kLeaderPlace), attacks(kHelperPlace))) {
        acted = true;
        for (const Boost& boost : *boosts)
            m_cards[boost.place]->useAutoSkill(boost.factor);
    }
    int healedSum = 0;
    for (const int place : kLeadingPlaces) {
        // HP is checked again for each place, so once one heal has filled it, a later card neither
        // heals nor hops.
        if (!m_cards[place] || m_iHp >= m_iMaxHp)
            continue;
        if (const std::optional<int> heal = leaderHeal(m_cards[place]->stats())) {
            m_cards[place]->useAutoSkill(kMarkOnly);
            m_iHp = healed(m_iHp, m_iMaxHp, *heal);
            updateBlood();
            // The label counts the granted amounts, not the HP gained: a heal of 30 at 90 of 100
            // adds 30.
            healedSum = saturatedSum(healedSum, *heal);
            acted = true;
        }
    }
    if (healedSum > 0) {
        m_healLabel->setVisible(true);
        m_healLabel->setNumber(healedSum, kHealCountSeconds, 0);
    }
    return acted;
}

bool Player::doAutoSkillAfterAttacking() {
    if (!m_bErased)
        return false;
    // Cleared before the search, so that finding no extra hit leaves no earlier order behind.
    m_order.clear();
    const std::optional<ExtraHit> hit = extraHit(lineup());
    if (!hit)
        return false;
    m_order = hit->order;
    for (const int place : hit->places)
        m_cards[place]->useAutoSkill(kMarkOnly);
    return true;
}

void Player::doAutoSkillBeforeBeingAttacked(CAttackInfo& order) {
    const HitTaken taken = takeHit(lineup(), m_iHp, m_iMaxHp, order);
    m_iHp = taken.hp;
    for (const int place : taken.places)
        m_cards[place]->useAutoSkill(kMarkOnly);
}
