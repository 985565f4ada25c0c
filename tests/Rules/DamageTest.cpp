/*
 * Checks the arithmetic of a fight: how erased groups add up to a charge, how an order becomes
 * damage on a monster, and how monsters count turns, lose armour and are targeted and placed.
 * Expected numbers pin down where fractions are cut and where sums saturate, so a change in the
 * order of the operations shows up here. The monster tests step takeTurn by hand and read the
 * state after each turn.
 */
#include "Rules/Damage.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace {

// Each stone beyond three adds a quarter of the strength, and fractions are cut per group: 7 with
// four stones gives 8, twice 16. A combo step adds a quarter of the groups' sum, not of the
// running amount: 100 + 100 and two steps give 200 + 50 + 50 = 300. That quarter is cut as well,
// so 7 with four steps gives 7 + 4 × 1 = 11.
TEST(Charge, AddsGroupsThenAQuarterOfTheirSumForEachComboStep) {
    struct Case {
        int strength;
        std::vector<int> groups;
        int comboSteps;
        int amount;
    };
    // clang-format off
    const Case cases[] = {
        {100, {3}, 0, 100},    {100, {4}, 0, 125}, {100, {6}, 0, 175},
        {100, {3, 3}, 2, 300}, {500, {3}, 1, 625}, {100, {}, 3, 0},
        {7, {4, 4}, 0, 16},    {7, {3}, 4, 11},    {INT_MAX, {30, 3}, 9, INT_MAX},
    };
    // clang-format on
    for (const Case& test : cases) {
        Charge charge;
        for (const int stones : test.groups)
            charge.addGroup(test.strength, stones);
        for (int step = 0; step < test.comboSteps; ++step)
            charge.addComboStep();
        EXPECT_EQ(charge.amount, test.amount);
    }
}

TEST(Damage, ProductsAreSinglePrecisionAndSaturate) {
    EXPECT_EQ(scaled(1000, 0.7f), 700); // 699 in double precision
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold.
    EXPECT_EQ(scaled(16777217, 1), 16777216);
    EXPECT_EQ(scaled(INT_MAX, 2.5f), INT_MAX);
    EXPECT_EQ(shielded(101), 50);
    EXPECT_EQ(healed(900, 1000, INT_MAX), 1000);
}

// The hit's first figure leaves the element out, the second applies it: 1000 against armour 200
// gives 800, and doubled 2000 - 200 = 1800. Armour well above the amount leaves 1, as with 50
// against 60, while 59.5 against 60 and an exact tie leave 0. An order of automatic skill 26 gets
// 0 where others get 1, and unknown elements count as neutral.
TEST(Damage, GoesThroughElementThenArmor) {
    struct Case {
        int amount = 0, element = 0, monsterElement = 0, armor = 0;
        Hit hit;
        int autoSkill = kNoSkill;
    };
    // clang-format off
    const Case cases[] = {
        {1000, 1, 2, 200, {800, 1800}},
        {1000, 1, 3, 200, {800, 300}},
        {100, 2, 3, 0, {100, 200}},
        {100, 3, 1, 0, {100, 200}},
        {100, 3, 2, 0, {100, 50}},
        {100, 4, 5, 0, {100, 200}},
        {100, 5, 4, 0, {100, 200}},
        {100, 5, 5, 0, {100, 100}},
        {100, 2, 1, 60, {40, 1}},
        {119, 2, 1, 60, {59, 0}},
        {100, 4, 1, 100, {0, 0}},
        {100, 4, 1, 500, {1, 1}},
        {100, 0, 1, 500, {0, 0}, 26},
        {100, 77, -3, 0, {100, 100}},
        {INT_MAX, 1, 2, -5, {INT_MAX, INT_MAX}},
    };
    // clang-format on
    for (const Case& test : cases) {
        const CAttackInfo order{.m_iElement = test.element,
                                .m_iAmount = test.amount,
                                .m_iManSkillId = kNoSkill,
                                .m_iAutoSkillId = test.autoSkill};
        EXPECT_EQ(hitOn({.hp = 1, .element = test.monsterElement, .baseArmor = test.armor}, order), test.hit)
            << "case " << &test - cases;
    }
}

TEST(Damage, GravityTakesAShareOfCurrentHpWhateverTheArmor) {
    const Monster monster{.hp = 1001, .element = 2, .baseArmor = 9000};
    // Skills 30, 31 and 59 take 15, 30 and 5 percent of 1001, fractions cut. Element 1 would
    // double a normal hit on element 2 but changes nothing here.
    for (const auto& [skill, damage] : {std::pair{30, 150}, {31, 300}, {59, 50}})
        EXPECT_EQ(hitOn(monster, {.m_iElement = 1, .m_iManSkillId = skill}), (Hit{damage, damage}));
}

TEST(Monsters, AttackWhenTheCounterRunsOutAndStayDelayedUntilThen) {
    Monster monster{.hp = 1, .attack = 40, .attackTurns = 2, .counter = 1};
    // The delay adds to the running counter, 1 + 2 = 3, so the attack comes on the third turn. It
    // sets the counter back to attackTurns and ends the delay.
    monster.delay(2);
    std::vector<std::tuple<int, int, bool>> turns;
    for (int i = 0; i < 5; ++i) {
        const int attack = monster.takeTurn();
        turns.emplace_back(attack, monster.counter, monster.delayed);
    }
    EXPECT_THAT(turns, ElementsAre(std::tuple{0, 2, true}, std::tuple{0, 1, true}, std::tuple{40, 2, false},
                                   std::tuple{0, 1, false}, std::tuple{40, 2, false}));
}

TEST(Monsters, ANewArmorBreakReplacesTheLast) {
    Monster monster{.hp = 1, .baseArmor = 100};
    monster.breakArmor(0.5f, 3);
    EXPECT_EQ(monster.armor, 50);
    monster.takeTurn();
    // The new break works from the base armour, 100 - 25 = 75, not from the 50 left by the first,
    // and its three turns start afresh.
    monster.breakArmor(0.25f, 3);
    for (const int armor : {75, 75, 100}) {
        monster.takeTurn();
        EXPECT_EQ(monster.armor, armor);
    }
    EXPECT_FALSE(monster.isArmorBroken());
}

// Against element 1 the dead monster would be hurt most but is passed over; the one of element 3
// takes half, and the other two tie, so the earlier wins. With no living monster there is no
// target.
TEST(Monsters, TheAutomaticTargetIsTheFirstLivingOneThatIsHurtMost) {
    const Monster monsters[] = {
        {.hp = 0, .element = 2}, {.hp = 5, .element = 3}, {.hp = 5, .element = 4}, {.hp = 5, .element = 5}};
    EXPECT_EQ(weakestMonster(monsters, 1), 2);
    EXPECT_EQ(weakestMonster(monsters, 2), 1);
    EXPECT_EQ(weakestMonster(monsters, 4), 3);
    EXPECT_EQ(weakestMonster(std::span(monsters, 1), 1), std::nullopt);
}

TEST(Monsters, StandEvenlySpacedOrInEqualShares) {
    // Widths of 600 leave 40 of the 640, which makes four gaps of 10: 10 + 100 = 110. Widths of
    // 700 do not fit, so each monster is centred in a share of 640 / 3, cut to 213.
    EXPECT_THAT(monsterCentres(std::vector<float>{200, 250, 150}), ElementsAre(110, 345, 555));
    EXPECT_THAT(monsterCentres(std::vector<float>{300, 300, 100}), ElementsAre(106.5f, 319.5f, 532.5f));
    EXPECT_TRUE(monsterCentres({}).empty());
}

} // namespace
