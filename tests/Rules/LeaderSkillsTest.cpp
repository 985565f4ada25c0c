/*
 * Checks what the automatic skills of a lineup's leader, place 0, and helper, place 5, do to
 * attack, hp, move time, healing and hits taken. Each test builds its lineup with team(), which
 * puts the two skills under test on those places. The results name the places concerned, so the
 * tests check which cards are affected and in which order as well as the amounts.
 */
#include "Rules/LeaderSkills.h"
#include "Rules/Element.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

constexpr int kWater = enElement_Water;
constexpr int kFire = enElement_Fire;

/// A fire leader of category 1, a fire member of category 2, a water member of category 1 and a helper of
/// category 0. The members carry strong leader skills, which must never act.
Lineup team(int leaderSkill, int helperSkill, int helperElement = kFire) {
    Lineup lineup;
    lineup[0] = {.recover = 400, .attack = 101, .element = kFire, .category = 1, .autoSkillId = leaderSkill};
    lineup[1] = {.element = kFire, .category = 2, .autoSkillId = 37};
    lineup[3] = {.element = kWater, .category = 1, .autoSkillId = 35};
    lineup[5] = {.attack = 33, .element = helperElement, .autoSkillId = helperSkill};
    return lineup;
}

// No value means that no boost skill acted, as when its own card did not attack; an empty list
// means that one acted but matched no card. Skill 6 on two fire cards multiplies to 2 × 2 = 4 even
// if the leader attacks alone. With a water helper and both attacking, the same cards are listed
// twice with 2 instead. Skill 41 on two fire cards is listed once with 2.5, not multiplied.
TEST(LeaderSkills, BoostByElementOrCategoryWhenTheirCardAttacks) {
    using Boosts = std::vector<Boost>;
    struct Case {
        Lineup lineup;
        bool leaderAttacks = false, helperAttacks = false;
        std::optional<Boosts> boosts;
    };
    // clang-format off
    const Case cases[] = {
        {team(1, 0, kWater), true, false, Boosts{{0, 1.5f}, {1, 1.5f}}},
        {team(1, 0), false, true, std::nullopt},
        {team(10, 0), true, true, Boosts{}},
        {team(0, 7, kWater), false, true, Boosts{{3, 2}, {5, 2}}},
        {team(6, 6), true, false, Boosts{{0, 4}, {1, 4}, {5, 4}}},
        {team(6, 6), false, true, std::nullopt},
        {team(6, 44), true, true, Boosts{{0, 5}, {1, 5}, {5, 5}}},
        {team(6, 6, kWater), true, true, Boosts{{0, 2}, {1, 2}, {0, 2}, {1, 2}}},
        {team(41, 41), true, true, Boosts{{0, 2.5f}, {3, 2.5f}}},
        {team(41, 41, kWater), true, true, Boosts{{0, 2.5f}, {3, 2.5f}, {0, 2.5f}, {3, 2.5f}}},
        {team(37, 0, enElement_None), true, true, Boosts{{1, 1.5f}}},
        {team(47, 35), true, true, std::nullopt},
    };
    // clang-format on
    for (const Case& test : cases) {
        EXPECT_EQ(attackBoosts(test.lineup, test.leaderAttacks, test.helperAttacks), test.boosts)
            << "case " << &test - cases;
    }
}

TEST(LeaderSkills, OnlyOneOfThemRaisesHp) {
    const CardStats warrior{.category = 2};
    EXPECT_EQ(hpFactor(team(37, 0), warrior), 1.5f);
    EXPECT_EQ(hpFactor(team(0, 37), warrior), 1.5f);
    // Both skills multiply, 1.5 × 1.5 = 2.25, but a helper of another element adds nothing to the
    // leader's.
    EXPECT_EQ(hpFactor(team(37, 37), warrior), 2.25f);
    EXPECT_EQ(hpFactor(team(37, 37, kWater), warrior), 1.5f);
    EXPECT_EQ(hpFactor(team(37, 37), {.category = 1}), std::nullopt);
    EXPECT_EQ(hpFactor(team(42, 43), warrior), std::nullopt);
}

TEST(LeaderSkills, AddMoveTimeAndHeal) {
    EXPECT_EQ(extraMoveSeconds(team(31, 29)), 20);
    EXPECT_EQ(extraMoveSeconds(team(28, 30)), 10);
    EXPECT_EQ(extraMoveSeconds({}), 0);
    // The leader's recover of 400 is multiplied by 1.5, 2, 3 and 5; the -1 stands for a skill that
    // heals nothing.
    for (const auto& [skill, heal] : {std::pair{23, 600}, {24, 800}, {32, 1200}, {33, 2000}, {25, -1}})
        EXPECT_EQ(leaderHeal(*team(skill, 0)[0]).value_or(-1), heal);
}

TEST(LeaderSkills, ExtraHitsOfBothCardsMakeOneNeutralOrder) {
    EXPECT_FALSE(extraHit(team(24, 27)));
    // Five times the leader's attack of 101.
    EXPECT_EQ(extraHit(team(34, 0))->order.m_iAmount, 505);

    const ExtraHit both = extraHit(team(25, 26)).value();
    // Half of 101, cut to 50, and twice 33 add up to 116 in one order. It carries skill 26,
    // whichever card brought it.
    EXPECT_EQ(both.places, (std::vector{0, 5}));
    EXPECT_EQ(std::tuple(both.order.m_iAmount, both.order.m_iElement, both.order.m_iAllTargets,
                         both.order.m_iAutoSkillId, both.order.m_iManSkillId),
              std::tuple(50 + 66, 0, 1, 26, kNoSkill));
}

// Skill 11 takes 30 percent off: 300 becomes 210 and 790 are left. Skill 17 halves a fire hit but
// lets a water hit through whole. Skill 27 leaves 1 hp when the hit would kill, provided hp was
// above 700 of 1000: 701 survives, 700 does not. Skill 28 still does so at 401, and neither is
// listed when the hit would not have killed. The last case saturates at INT_MIN.
TEST(LeaderSkills, CutAndSurviveMonsterHits) {
    struct Case {
        Lineup lineup;
        int hp, amount, element, hpLeft;
        std::vector<int> places;
    };
    // clang-format off
    const Case cases[] = {
        {team(0, 0), 1000, 300, kFire, 700, {}},
        {team(11, 0), 1000, 300, kFire, 790, {0}},
        {team(17, 0), 1000, 300, kFire, 850, {0}},
        {team(17, 0), 1000, 300, kWater, 700, {}},
        {team(21, 16), 1000, 15, kFire, 994, {5, 0}},
        {team(22, 35), 1000, 1000, kWater, 440, {0, 5}},
        {team(27, 0), 701, 701, kFire, 1, {0}},
        {team(27, 0), 700, 700, kFire, 0, {}},
        {team(27, 28), 401, 5000, kFire, 1, {5}},
        {team(27, 28), 900, 100, kFire, 800, {}},
        {team(0, 0), -5, INT_MAX, kFire, INT_MIN, {}},
    };
    // clang-format on
    for (const Case& test : cases) {
        const HitTaken taken =
            takeHit(test.lineup, test.hp, 1000, {.m_iElement = test.element, .m_iAmount = test.amount});
        EXPECT_EQ(std::tie(taken.hp, taken.places), std::tie(test.hpLeft, test.places)) << "case " << &test - cases;
    }
}

} // namespace
