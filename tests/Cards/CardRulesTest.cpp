/*
 * Checks the rules behind the card screens: the sort orders, the choice of material cards and the
 * sums for strengthening. Cards are small value records, and both cardOrder() and matchMaterials()
 * answer with places in the list they were given. The expected numbers therefore mean positions
 * and not card ids.
 */
#include "Cards/CardOrders.h"
#include "Cards/MaterialMatch.h"
#include "Cards/StrengthenMath.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One value fills the time, attack, HP and recover fields alike, so a single list serves four
// orders with the same expected result.
CardSortKey key(bool team, int element, int stars, int value = 0, bool locked = false) {
    return {.inTeam = team,
            .locked = locked,
            .element = element,
            .stars = stars,
            .updTime = value,
            .attack = value,
            .hp = value,
            .recover = value};
}

} // namespace

TEST(CardOrders, TeamComesFirstAndEqualCardsKeepTheirPlaces) {
    // Places: 0 and 3 are team members.
    const std::vector<CardSortKey> cards{key(true, 3, 2, 5), key(false, 2, 3, 9), key(false, 1, 2, 9),
                                         key(true, 1, 5, 7), key(false, 1, 4, 1), key(false, 0, 6, 9)};
    struct Case {
        enCardRangeType type;
        std::vector<int> order;
    };
    // By value, the team's 7 goes before its 5, then the three 9s keep places 1, 2, 5 and the 1
    // comes last. No card here is locked, so the lock order falls back to element and then stars,
    // but unlike the property order it puts element 0 first: 5, then 4 and 2 of element 1, then 1.
    const std::vector<Case> cases{
        // Team members in list order; then by element, more stars first; no element last.
        {enCardRangeType_Property, {0, 3, 4, 2, 1, 5}},
        // Team members sorted among themselves too; equal values keep the list's order.
        {enCardRangeType_GetTime, {3, 0, 1, 2, 5, 4}},
        {enCardRangeType_Attack, {3, 0, 1, 2, 5, 4}},
        {enCardRangeType_Hp, {3, 0, 1, 2, 5, 4}},
        {enCardRangeType_Recover, {3, 0, 1, 2, 5, 4}},
        {enCardRangeType_Lock, {3, 0, 5, 4, 2, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardOrder(cards, c.type), c.order) << c.type;
}

TEST(CardOrders, LockedCardsLeadTheLockOrder) {
    const std::vector<CardSortKey> cards{key(false, 1, 5), key(false, 4, 1, 0, true), key(true, 5, 1),
                                         key(false, 2, 2, 0, true)};
    // The team member leads although it is not locked. The locked cards follow by element, 2
    // before 4, and the unlocked card comes last in spite of its element 1 and five stars.
    EXPECT_EQ(cardOrder(cards, enCardRangeType_Lock), (std::vector<int>{2, 3, 1, 0}));
}

namespace {
MaterialCandidate candidate(const char* ucid, int cid, bool team = false, bool locked = false) {
    return {ucid, cid, team, locked};
}
} // namespace

TEST(MaterialMatch, NeverTakesTheBaseCardAndGivesEachMaterialItsOwnCard) {
    // The base card is of the number it needs itself.
    const std::vector<MaterialCandidate> owned{candidate("base", 8), candidate("a", 8), candidate("b", 8)};
    // Zeros are unused material slots, so two cards are required. Place 0 is the base card and is
    // passed over.
    const MaterialMatch match = matchMaterials(owned, {8, 8, 0, 0, 0}, "base");
    EXPECT_EQ(match.required, 2);
    EXPECT_EQ(match.chosen[0], 1U);
    EXPECT_EQ(match.chosen[1], 2U);
    EXPECT_TRUE(match.allFound());

    const MaterialMatch alone = matchMaterials({candidate("base", 8), candidate("a", 8)}, {8, 8, 0, 0, 0}, "base");
    // The only spare card goes to the first material and cannot serve twice, so the second slot
    // stays empty.
    EXPECT_EQ(alone.chosen[0], 1U);
    EXPECT_FALSE(alone.chosen[1]);
    EXPECT_FALSE(alone.allFound());
}

TEST(MaterialMatch, PrefersFreeCardsThenLockedOnesThenTeamMembers) {
    struct Case {
        std::vector<MaterialCandidate> owned;
        std::size_t chosen;
        bool inTeam;
        bool locked;
    };
    // The owned list holds team members first, as the store gives it.
    const std::vector<Case> cases{
        {{candidate("t", 8, true), candidate("f", 8)}, 1, false, false},
        {{candidate("t", 8, true)}, 0, true, false},
        {{candidate("t", 8, true), candidate("l", 8, false, true)}, 1, false, true},
        {{candidate("l1", 8, false, true), candidate("l2", 8, false, true), candidate("f", 8)}, 2, false, false},
        {{candidate("l1", 8, false, true), candidate("l2", 8, false, true)}, 1, false, true},
    };
    for (const Case& c : cases) {
        // A free card wins wherever it stands in the list. Between two locked cards and no free
        // one, the later is taken, place 1 and not 0. The flags tell which kind had to be used.
        const MaterialMatch match = matchMaterials(c.owned, {8, 0, 0, 0, 0}, "base");
        EXPECT_EQ(match.chosen[0], c.chosen);
        EXPECT_EQ(match.foodInTeam, c.inTeam);
        EXPECT_EQ(match.foodLocked, c.locked);
    }
}

TEST(MaterialMatch, AfterATeamMemberLaterMaterialsTakeTheFirstUnlockedCard) {
    const std::vector<MaterialCandidate> owned{candidate("t", 8, true), candidate("u", 9, true),
                                               candidate("l", 9, false, true), candidate("f", 9)};
    const MaterialMatch match = matchMaterials(owned, {8, 9, 0, 0, 0}, "base");
    // Place 3 holds a free card of this number, yet the team member at place 1 is taken, because
    // the first material had already fallen back on the team. Without that, the preference for
    // free cards would give 3.
    EXPECT_EQ(match.chosen[1], 1U);
    EXPECT_TRUE(match.foodInTeam);
    EXPECT_FALSE(match.foodLocked);
}

TEST(StrengthenMath, SameElementExpIsCutAfterEachMaterial) {
    EXPECT_EQ(powerUpExpGain(2, {{2, 3, 1}, {2, 3, 1}}), 8);
    EXPECT_EQ(powerUpExpGain(2, {{1, 3, 1}, {2, 3, 1}}), 7);
    EXPECT_EQ(powerUpExpGain(2, {{1, 7, 10}}), 70);
    EXPECT_EQ(materialExp(45, true), 67);
    EXPECT_EQ(materialExp(45, false), 45);
    EXPECT_EQ(powerUpCost(2, 15), 3000);
    EXPECT_EQ(skillUpCost(3), 6000);
    // Numbers from a reply at the ends of the range stay there.
    EXPECT_EQ(powerUpExpGain(2, {{2, INT_MAX, 2}, {1, INT_MAX, INT_MAX}}), INT_MAX);
    EXPECT_EQ(powerUpExpGain(2, {{1, INT_MIN, 3}, {2, INT_MIN, 1}}), INT_MIN);
    EXPECT_EQ(materialExp(INT_MAX, true), INT_MAX);
}

TEST(StrengthenMath, SkillUpChance) {
    struct Case {
        int points;
        int need;
        int percent;
    };
    // The last row fits a price per percent that is cut to a whole number: 250 / 100 gives 2, and
    // 150 / 2 gives 75 where the plain ratio would be 60. Below 100 that price would be zero, and
    // 3 of 50 gives the plain 6. A need of zero means certainty, even with no points.
    for (const Case& c : std::vector<Case>{{300, 1000, 30},
                                           {900, 1000, 90},
                                           {1200, 1000, 100},
                                           {0, 1000, 0},
                                           {3, 50, 6},
                                           {60, 50, 100},
                                           {1, 0, 100},
                                           {0, 0, 100},
                                           {150, 250, 75}})
        EXPECT_EQ(skillUpPercent(c.points, c.need), c.percent) << c.points << " of " << c.need;
}
