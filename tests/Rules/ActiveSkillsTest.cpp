/*
 * Checks the active skills in three layers: the catalogue's records, the effect, order and
 * usability derived from a skill id, and the cooldown that a card counts down. Expected effects
 * come from the catalogue itself, while amounts and refusals are listed by id. The valid ids run
 * from 0 to 80, and id 0 has a record but no effect, which is why the loops start at 1.
 */
#include "Rules/ActiveSkills.h"
#include "Rules/CSkillLib.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

TEST(SkillCatalogue, KnowsIdZeroAndNothingPastItsEnds) {
    const CSkillLib& skills = *CSkillLib::Ins();
    EXPECT_EQ(skills.getManSkill(0)->m_cdBase, 0);
    EXPECT_EQ(skills.getManSkill(3)->coolDown(21), 10);
    EXPECT_EQ(skills.getAutoSkill(46)->m_category, 6);
    // The ids just outside each table give null: manual skills end at 80, automatic ones at 46.
    EXPECT_FALSE(skills.getManSkill(-1) || skills.getManSkill(81) || skills.getAutoSkill(-1) ||
                 skills.getAutoSkill(47));
}

TEST(ActiveSkills, EveryIdDoesWhatItsRecordSays) {
    using enum SkillEffect;
    // Indexed by a record's m_kind; kinds 8 and 9 share one effect.
    const SkillEffect byKind[] = {FullHealAndGravity, Attack,      Gravity, Delay, ArmorBreak, Poison, Heal, Shield,
                                  StoneChange,        StoneChange, FreeMove};
    for (int id = 1; id < CSkillLib::kManSkillCount; ++id)
        EXPECT_EQ(skillEffect(id), byKind[CSkillLib::Ins()->getManSkill(id)->m_kind]) << id;
    for (const int id : {-1, 0, 81, kNoSkill})
        EXPECT_EQ(skillEffect(id), None);
}

TEST(ActiveSkills, OrdersCarryTheCardsElementAndTheFamilysAmount) {
    struct Case {
        int id, amount, allTargets;
    };
    // With attack 111, id 19 gives 30 × 111 = 3330 and id 34 gives 5 × 111 = 555. Id 44 works from
    // recover instead, 10 × 70 = 700, and others, such as 20 with 1000, carry a fixed amount.
    const Case cases[] = {{1, 333, 1},   {15, 1110, 1},  {17, 1665, 0},  {19, 3330, 0}, {20, 1000, 1},
                          {29, 3000, 1}, {31, 0, 1},     {32, 111, 1},   {34, 555, 1},  {36, 0, 1},
                          {39, 300, 1},  {42, 65535, 1}, {44, 700, 1},   {46, 0, 1},    {51, 0, 0},
                          {60, 0, 0},    {66, 20000, 1}, {75, 30000, 1}, {80, 555, 1}};
    for (const Case& test : cases) {
        const CAttackInfo order = skillOrder({.recover = 70, .attack = 111, .element = 4, .manSkillId = test.id});
        EXPECT_EQ(std::tuple(order.m_iAmount, order.m_iAllTargets, order.m_iElement, order.m_iAutoSkillId),
                  std::tuple(test.amount, test.allTargets, 4, kNoSkill))
            << test.id;
    }
    // Thirty times INT_MAX has to stop at INT_MAX instead of wrapping.
    EXPECT_EQ(skillOrder({.attack = INT_MAX, .manSkillId = 19}).m_iAmount, INT_MAX);
}

TEST(ActiveSkills, AHealOfFiveDigitsFillsTheBar) {
    // The limit lies between 9999, which is added to the 1, and 10000, which fills all 90000. An
    // ordinary heal is cut at the maximum, as in the last line.
    EXPECT_EQ(healedBySkill(1, 90000, 9999), 10000);
    EXPECT_EQ(healedBySkill(1, 90000, 10000), 90000);
    EXPECT_EQ(healedBySkill(900, 1000, 2000), 1000);
}

TEST(ActiveSkills, AreRefusedWhileTheyWouldDoNothing) {
    const auto refused = [](const SkillSituation& situation) {
        std::vector<int> ids;
        for (int id = 1; id < CSkillLib::kManSkillCount; ++id) {
            if (!mayUseSkill(id, situation))
                ids.push_back(id);
        }
        return ids;
    };
    // A situation in which no skill is refused: the player is hurt and the bottom row holds a
    // stone of each kind.
    SkillSituation open{.hurt = true};
    for (int kind = 0; kind < kElementCount; ++kind)
        open.stones[{kind, 0}] = kind;
    // Each change works on a fresh copy of the open situation, so a refusal can be traced to that
    // one change.
    const auto changed = [&](auto change) {
        SkillSituation situation = open;
        change(situation);
        return refused(situation);
    };
    using Ids = std::vector<int>;
    EXPECT_EQ(refused(open), Ids{});
    EXPECT_EQ(changed([](auto& s) { s.monsters.poisoned = true; }), (Ids{32, 33, 34}));
    EXPECT_EQ(changed([](auto& s) { s.monsters.delayed = true; }), (Ids{35, 36}));
    EXPECT_EQ(changed([](auto& s) { s.monsters.armorBroken = true; }), (Ids{37, 38}));
    EXPECT_EQ(changed([](auto& s) { s.hurt = false; }), (Ids{39, 40, 41, 42, 43, 44}));
    EXPECT_EQ(changed([](auto& s) { s.shielded = true; }), (Ids{45, 46}));
    EXPECT_EQ(changed([](auto& s) { s.stones = {}; }), (Ids{49, 50, 51, 52, 53, 54, 55}));
}

TEST(CoolDowns, CountDownToReadyOnceAndStartAgainAfterUse) {
    CoolDown coolDown({.manSkillId = 51, .skillLevel = 5});
    // The tick that reaches 0 is the one that returns true; the next tick returns false, so
    // readiness is announced once for each countdown.
    for (const int left : {4, 3, 2, 1, 0}) {
        EXPECT_EQ(coolDown.tick(), left == 0);
        EXPECT_EQ(coolDown.turnsLeft(), left);
    }
    EXPECT_FALSE(coolDown.tick());
    coolDown.restart();
    EXPECT_EQ(coolDown.turnsLeft(), 5);
    EXPECT_TRUE(coolDown.runDown());
    EXPECT_EQ(coolDown.turnsLeft(), 0);
}

TEST(CoolDowns, NeverEndOnACardWithoutAKnownSkill) {
    // Id 0 has a record and 81 has none, yet both stay at 255 and never report ready.
    for (const int id : {0, 81}) {
        CoolDown coolDown({.manSkillId = id, .skillLevel = 1});
        EXPECT_FALSE(coolDown.tick() || coolDown.runDown());
        EXPECT_EQ(coolDown.turnsLeft(), 255);
    }
}

} // namespace
