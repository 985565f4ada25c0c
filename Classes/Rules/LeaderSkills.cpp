/*
 * Applies the leader skills of the leader and the helper to HP, move time, attacks, heals and
 * incoming hits. The skill's id, looked up in a table of ranges, decides which effect it has, and
 * its record supplies the numbers. Each function picks out the cards whose skill has the effect it
 * needs and passes over empty places. No state is kept between calls, so the caller applies the
 * results and uses the returned places to tell which cards acted.
 */
#include "Rules/LeaderSkills.h"

#include "Rules/CSkillLib.h"
#include "Rules/Damage.h"
#include "engine/Numeric.h"

using namespace engine;

namespace {

enum class Effect { None, Boost, ElementCut, Cut, Heal, ExtraHit, Survive, MoveTime };

struct SkillRange {
    int first;
    int last;
    Effect effect;
};

// Both ends of a range are included. One effect may own several ranges, as Heal does with 23 to 24
// and 32 to 33. An id outside them all, such as 0, has no effect, so a new skill does nothing
// until its id is listed here.
constexpr SkillRange kSkillRanges[] = {
    {1, 10, Effect::Boost},     {11, 20, Effect::ElementCut}, {21, 22, Effect::Cut},      {23, 24, Effect::Heal},
    {25, 26, Effect::ExtraHit}, {27, 28, Effect::Survive},    {29, 31, Effect::MoveTime}, {32, 33, Effect::Heal},
    {34, 34, Effect::ExtraHit}, {35, 35, Effect::Cut},        {36, 46, Effect::Boost},
};

/// Boosts attack like its neighbours, and is the only skill that raises HP too.
constexpr int kHpSkill = 37;

Effect effectOf(int id) {
    for (const SkillRange& range : kSkillRanges) {
        if (id >= range.first && id <= range.last)
            return range.effect;
    }
    return Effect::None;
}

/// The record of the card's leader skill when it has this effect, else null.
const CAutoSkillInfo* skillWith(Effect effect, const std::optional<CardStats>& card) {
    // Each id in the ranges needs a record in the library, since a null from there looks just like
    // a skill with another effect.
    return card && effectOf(card->autoSkillId) == effect ? CSkillLib::Ins()->getAutoSkill(card->autoSkillId) : nullptr;
}

bool leadersShareElement(const Lineup& lineup) {
    const auto& leader = lineup[kLeaderPlace];
    const auto& helper = lineup[kHelperPlace];
    return leader && helper && leader->element == helper->element;
}

// A card that matches both the element and the category gets two entries, which multiply when
// applied in turn. Only the element entry uses the factor passed in, so a paired helper's factor
// never reaches a category boost.
void addBoosts(const Lineup& lineup, const CAutoSkillInfo& skill, float factorByElement, std::vector<Boost>& boosts) {
    for (int place = 0; place < kCardPlaces; ++place) {
        const auto& card = lineup[place];
        if (card && skill.m_element != enElement_None && card->element == skill.m_element)
            boosts.push_back({place, factorByElement});
        if (card && skill.m_category != 0 && card->category == skill.m_category)
            boosts.push_back({place, skill.m_value});
    }
}

} // namespace

std::optional<float> hpFactor(const Lineup& lineup, const CardStats& card) {
    const auto holdsSkill = [&](int place) { return lineup[place] && lineup[place]->autoSkillId == kHpSkill; };
    // The record is read before anyone is known to hold the skill, so the library must always have
    // this id.
    const CAutoSkillInfo& skill = *CSkillLib::Ins()->getAutoSkill(kHpSkill);
    if (card.category != skill.m_category || !(holdsSkill(kLeaderPlace) || holdsSkill(kHelperPlace)))
        return std::nullopt;
    const bool paired = holdsSkill(kLeaderPlace) && holdsSkill(kHelperPlace) && leadersShareElement(lineup);
    // With a value of 1.5, a pair of one element gives 2.25. Two holders of different elements
    // give 1.5, the same as a single holder.
    return paired ? skill.m_value * skill.m_value : skill.m_value;
}

float extraMoveSeconds(const Lineup& lineup) {
    float seconds = 0;
    for (const int place : kLeadingPlaces) {
        if (const CAutoSkillInfo* skill = skillWith(Effect::MoveTime, lineup[place]))
            seconds += skill->m_value;
    }
    return seconds;
}

std::optional<std::vector<Boost>> attackBoosts(const Lineup& lineup, bool leaderAttacks, bool helperAttacks) {
    const CAutoSkillInfo* leader = skillWith(Effect::Boost, lineup[kLeaderPlace]);
    const CAutoSkillInfo* helper = skillWith(Effect::Boost, lineup[kHelperPlace]);
    // Paired skills act as one, the leader's, and the helper's adds only its factor to an element boost.
    const bool paired = leader && helper && leadersShareElement(lineup);
    const bool leaderActs = leader && leaderAttacks;
    // In a pair the helper never acts for itself: if only the helper attacks, there is no boost at
    // all.
    const bool helperActs = helper && helperAttacks && !paired;
    if (!leaderActs && !helperActs)
        return std::nullopt;

    std::vector<Boost> boosts;
    if (leaderActs)
        addBoosts(lineup, *leader, paired ? leader->m_value * helper->m_value : leader->m_value, boosts);
    if (helperActs)
        addBoosts(lineup, *helper, helper->m_value, boosts);
    return boosts;
}

std::optional<int> leaderHeal(const CardStats& card) {
    if (const CAutoSkillInfo* skill = skillWith(Effect::Heal, card))
        return scaled(card.recover, skill->m_value);
    return std::nullopt;
}

// `hitOn` asks this to let an extra hit that armor absorbs do 0 instead of the usual 1.
bool isExtraHitSkill(int autoSkillId) {
    return effectOf(autoSkillId) == Effect::ExtraHit;
}

std::optional<ExtraHit> extraHit(const Lineup& lineup) {
    ExtraHit hit{.order = {.m_iAllTargets = 1, .m_iManSkillId = kNoSkill}};
    for (const int place : kLeadingPlaces) {
        const CAutoSkillInfo* skill = skillWith(Effect::ExtraHit, lineup[place]);
        if (!skill)
            continue;
        const float share = static_cast<float>(lineup[place]->attack) * skill->m_value;
        // The sum is cut after each card: two attacks of 105 at 0.5 give 52, then 104, not 105.
        hit.order.m_iAmount = truncated(static_cast<float>(hit.order.m_iAmount) + share);
        // When both cards act, the helper's id is the one that stays. Either would mark the order
        // as an extra hit.
        hit.order.m_iAutoSkillId = lineup[place]->autoSkillId;
        hit.places.push_back(place);
    }
    if (hit.places.empty())
        return std::nullopt;
    return hit;
}

HitTaken takeHit(const Lineup& lineup, int hp, int maxHp, const CAttackInfo& order) {
    HitTaken taken;
    int amount = order.m_iAmount;
    // Element cuts of both places come before the plain cuts, and each works on what the last one
    // left: 101 through two cuts of 0.5 becomes 50, then 25.
    for (const Effect cut : {Effect::ElementCut, Effect::Cut}) {
        for (const int place : kLeadingPlaces) {
            const CAutoSkillInfo* skill = skillWith(cut, lineup[place]);
            // An element cut goes by the element of the card that holds it, not by its record's.
            if (skill && (cut == Effect::Cut || lineup[place]->element == order.m_iElement)) {
                amount = scaled(amount, skill->m_value);
                taken.places.push_back(place);
            }
        }
    }
    taken.hp = saturatedDifference(hp, amount);
    // The second test also keeps the ratio below from dividing by zero.
    if (taken.hp > 0 || maxHp <= 0)
        return taken;

    // The HP before the hit decides, and it must lie strictly above the skill's ratio: at 0.5, 600
    // of 1000 survives a fatal hit but 500 does not.
    const float ratioBefore = static_cast<float>(hp) / static_cast<float>(maxHp);
    for (const int place : kLeadingPlaces) {
        const CAutoSkillInfo* skill = skillWith(Effect::Survive, lineup[place]);
        if (skill && ratioBefore > skill->m_value) {
            taken.hp = 1;
            // If both skills qualify, both places are reported, though the HP is 1 either way.
            taken.places.push_back(place);
        }
    }
    return taken;
}
