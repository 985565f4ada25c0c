/*
 * Puts single overlay nodes into the fixture's scene without starting a battle, sets a value and
 * reads back what they show after chosen stretches of time. Each run() continues from the one
 * before, so its times add up.
 */
#include "tests/Battle/BattleFixture.h"

#include "Battle/BattleBars.h"
#include "Battle/BattleNumbers.h"
#include "Battle/CCardInfoDlg.h"
#include "Battle/Card.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
/// Frames that land on the quarter points of these counts.
constexpr double kFrame = 0.05;
} // namespace

// The checks fall at 0.3, 0.9, 1.22, 1.42 and 1.52 s after setNumber.
TEST(Overlays, AHurtNumberShowsTheFirstValueThenCountsToTheDamage) {
    BattleFixture battle;
    auto number = battle.scene().addChild(CHurtNum::initNumber("rednum.png"));
    number->setNumber(800, 1800, 0.2F);
    battle.run(0.3);
    EXPECT_EQ(number->string(), "800");
    EXPECT_EQ(number->opacity(), kOpaque);
    battle.run(0.6);
    EXPECT_EQ(number->string(), "800");
    battle.run(0.32);
    EXPECT_EQ(number->string(), "1800");
    battle.run(0.2);
    EXPECT_FLOAT_EQ(number->scaleX(), 1.5F);
    battle.run(0.1);
    EXPECT_EQ(number->opacity(), 0);
}

TEST(Overlays, AJumpingNumberPeaksHalfwayAndRestartsFromWhatItShows) {
    BattleFixture battle;
    auto number = battle.scene().addChild(CJumpNum::initNumber("greennum.png"));
    number->setPosition({100, 100});
    battle.run(0.02);
    // The count takes 0.3 s after a delay of 0.2 s, so 0.35 s is halfway: 150 of 300.
    number->setNumber(300, 0.3F, 0.2F);
    battle.run(0.35, kFrame);
    // Seconds add up in single precision, so the halfway point may fall a hair short.
    EXPECT_NEAR(number->shownValue(), 150, 1);
    EXPECT_NEAR(number->scaleX(), 1.5F, 0.01F);
    EXPECT_GT(number->position().y, 100);
    // This count starts from the 150 on show, which makes its halfway value 75; from 300 it would
    // be 150.
    number->setNumber(0, 0.3F, 0);
    battle.run(0.15, kFrame);
    EXPECT_NEAR(number->shownValue(), 75, 1);
    battle.run(0.2, kFrame);
    EXPECT_EQ(number->string(), "0");
    EXPECT_FLOAT_EQ(number->position().y, 100);
}

TEST(Overlays, ThePlayersBarCountsALossDownAfterItsDelay) {
    BattleFixture battle;
    auto bar = battle.scene().addChild(make<CPlayerBlood>(1000));
    bar->setPosition({320, 545});
    // Here the second argument is the delay, unlike in CJumpNum. Halfway through the loss of 250
    // the bar reads 875, or 874 when the summed time lands slightly off.
    bar->setBlood(750, 0.3F);
    battle.run(0.3, kFrame);
    EXPECT_EQ(bar->text(), "1000/1000");
    battle.run(0.15, kFrame);
    EXPECT_TRUE(bar->text() == "875/1000" || bar->text() == "874/1000") << bar->text();
    battle.run(0.2, kFrame);
    EXPECT_EQ(bar->text(), "750/1000");
    EXPECT_FLOAT_EQ(bar->fillScale(), 0.75F);
}

TEST(Overlays, TheCardBubbleNamesTheSkillOrSaysThereIsNone) {
    BattleFixture battle;
    CUserCardInfo record;
    record.cid = 1;
    record.name = "Lu";
    record.attack = 321;
    record.ctype = 2;
    auto plain = battle.scene().addChild(make<Card>(0, record, 0));
    auto bubble = battle.scene().addChild(CCardInfoDlg::initDlg());
    bubble->setCardInfo(*plain);
    bubble->setSkill(plain->getManSkId(), plain->getCD());
    EXPECT_EQ(bubble->row(1), "Lu");
    EXPECT_EQ(bubble->row(2), "propTip: eleFireTip");
    // The literal is split because a hex escape takes in every hex digit after it, and 321 would
    // become part of it.
    EXPECT_EQ(bubble->row(3), "attackTip\xEF\xBC\x9A"
                              "321");
    EXPECT_EQ(bubble->row(4), "skillTip\xEF\xBC\x9AnoTip");
    EXPECT_EQ(bubble->row(5), "");
    // A second setSkill replaces both skill rows; the last 7 in row 5 is the cool-down.
    bubble->setSkill(1, 7);
    EXPECT_EQ(bubble->row(4), "skillTip:chiyan");
    EXPECT_EQ(bubble->row(5), "cardInfoDlgTip27");
}
