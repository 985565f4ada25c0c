/*
 * Checks cards, whole sides and monster groups by the numbers they report. Some tests hang a
 * single card or monster group in the fixture's scene and call its methods directly. Others change
 * the battle context first, then call start() and runUntilPick(), and only after that look at the
 * player.
 */
#include "tests/Battle/BattleFixture.h"

#include "Battle/Card.h"
#include "Battle/EnemyGrp.h"
#include "Rules/Element.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

CUserCardInfo cardWith(int attack, int skill = 0, int skillLevel = 0) {
    CUserCardInfo card;
    card.cid = 1;
    card.attack = attack;
    card.ctype = enElement_Fire;
    card.skid = skill;
    card.sk_lv = skillLevel;
    return card;
}

} // namespace

TEST(Cards, SumTheirGroupsAndAQuarterOfThatForEachComboStep) {
    BattleFixture battle;
    auto card = battle.scene().addChild(make<Card>(1, cardWith(100), 0));
    std::vector<int> shown;
    for (const auto& step :
         {std::function<void()>([&] { card->stoneEraseNotify(3); }),
          std::function<void()>([&] { card->stoneEraseNotify(3); }),
          std::function<void()>([&] { card->comboNotify(); }), std::function<void()>([&] { card->comboNotify(); })}) {
        step();
        shown.push_back(card->amount());
    }
    // Both groups of three add the card's attack, which makes 200. Each combo step then adds a
    // quarter of that group sum, 50, and not of the running amount, which would give 312 at the
    // end.
    EXPECT_EQ(shown, (std::vector{100, 200, 250, 300}));
    EXPECT_EQ(card->getAttackInfo().m_iAllTargets, 0);
    // Five stones in one group turn the attack on all targets; the two groups of three before had
    // not.
    card->stoneEraseNotify(5);
    EXPECT_EQ(card->getAttackInfo().m_iAllTargets, 1);

    auto idle = battle.scene().addChild(make<Card>(2, cardWith(100), 0));
    // A combo step only scales what the card's own groups gave, so a card without a group stays at
    // zero.
    idle->comboNotify();
    EXPECT_EQ(idle->amount(), 0);
}

TEST(Cards, AttackAmountsSaturate) {
    BattleFixture battle;
    auto card = battle.scene().addChild(make<Card>(0, cardWith(INT_MAX), 0));
    card->stoneEraseNotify(6);
    card->comboNotify();
    card->useAutoSkill(2.5F);
    EXPECT_EQ(card->amount(), INT_MAX);
}

TEST(Cards, CountTheirCoolDownToReadyAndStartAgainWhenUsed) {
    BattleFixture battle;
    auto card = battle.scene().addChild(make<Card>(0, cardWith(100, 51, 5), 0));
    std::vector<int> turnsLeft{card->getCD()};
    // One turn more than the cool-down of five, to show that zero is the floor.
    for (int turn = 0; turn < 6; ++turn) {
        card->decCD();
        turnsLeft.push_back(card->getCD());
    }
    EXPECT_EQ(turnsLeft, (std::vector{5, 4, 3, 2, 1, 0, 0}));
    battle.run(0.3);
    EXPECT_EQ(card->position(), Vec2(0, 8));
    card->useManSkill();
    EXPECT_EQ(card->getCD(), 5);

    auto plain = battle.scene().addChild(make<Card>(1, cardWith(100), 0));
    // Without an active skill the cool-down is 255, and even this call leaves it there.
    plain->makeSkillReady();
    EXPECT_EQ(plain->getCDMax(), 255);
    EXPECT_EQ(plain->getCD(), 255);
}

TEST(Sides, TheTeamsHpSaturates) {
    BattleFixture battle;
    for (CUserCardInfo& card : battle.context.owned)
        card.hp = INT_MAX;
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    EXPECT_EQ(battle.player().maxHp(), INT_MAX);
    EXPECT_EQ(battle.player().hp(), INT_MAX);
}

TEST(Sides, AStrangersHelperBringsNoLeaderSkill) {
    BattleFixture battle;
    battle.context.helper->leader_skid = 6;
    battle.context.helperType = "other";
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    EXPECT_EQ(battle.player().card(kHelperPlace)->getAutoSkId(), 0);
}

TEST(Sides, ASlotWhoseCardIsNotOwnedGetsNoCard) {
    BattleFixture battle;
    battle.context.teamSlots[2].ucid = "sold";
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    EXPECT_EQ(battle.player().card(2), nullptr);
    // The empty slot adds nothing: the five cards left have 500 HP each, 2500 in all.
    EXPECT_EQ(battle.player().maxHp(), 5 * 500);
}

TEST(Monsters, AttackInIndexOrderEachInAThirdOfASecond) {
    BattleFixture battle;
    CDgStepInfo step;
    // The two monsters with counter 1 strike, while the middle one only goes from 3 to 2. Two
    // strikes and the closing order with m_bFinished make the three orders expected below.
    for (const int counter : {1, 3, 1}) {
        CDgMonsterInfo monster = weakMonster(101);
        monster.init_attack_turn = static_cast<std::uint16_t>(counter);
        step.monsters.push_back(monster);
    }
    std::vector<std::pair<double, bool>> orders;
    double now = 0;
    auto group = battle.scene().addChild(
        make<EnemyGrp>(step, [&](const CAttackInfo& order) { orders.emplace_back(now, order.m_bFinished); }));
    group->attack();
    constexpr double kFrame = 0.05;
    // The clock moves before the frame runs, so an order carries the end of its frame, hence the
    // tolerance of one kFrame. The limit of two seconds ends the loop if no finished order comes.
    while (now < 2 && (orders.empty() || !orders.back().second)) {
        now += kFrame;
        battle.run(kFrame, kFrame);
    }
    ASSERT_EQ(orders.size(), 3U);
    EXPECT_NEAR(orders[0].first, 0.5, kFrame);
    EXPECT_NEAR(orders[1].first, 0.8, kFrame);
    EXPECT_NEAR(orders[2].first, 1.1, kFrame);
    EXPECT_TRUE(orders[2].second);
    EXPECT_EQ(group->enemies()[1]->counter(), 2);
}

TEST(Monsters, StepsKeepTheirFirstSixMonsters) {
    BattleFixture battle;
    CDgStepInfo step;
    step.monsters.assign(8, weakMonster(101));
    auto group = battle.scene().addChild(make<EnemyGrp>(step, [](const CAttackInfo&) {}));
    EXPECT_EQ(group->enemies().size(), 6U);
    EXPECT_EQ(group->queryAtkPos({.m_iAllTargets = 1}).size(), 7U);
}
