/*
 * Plays active skills through the same touches and dialog that a player uses, then reads the
 * monster, the side, the board and the sound for their effects. ReadySkill brings a battle to the
 * point where the leader's skill can be used, and its use() lifts the finger and confirms the
 * dialog. Tests that need a moment in between, such as an open dialog, tap the card and press the
 * buttons themselves.
 */
#include "tests/Battle/BattleFixture.h"

#include "Battle/CGameState.h"
#include "Rules/CSkillLib.h"

#include "engine/Audio.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMonsterHp = 1'000'000;
constexpr int kMonsterArmor = 100;

/// A monster that neither dies nor strikes in these tests.
CDgMonsterInfo dummy() {
    CDgMonsterInfo monster = weakMonster();
    monster.hp = kMonsterHp;
    monster.defense = kMonsterArmor;
    // The one move that readies the skill brings this counter to 49, far from a strike, so the
    // player stays at full HP.
    monster.init_attack_turn = 50;
    monster.attack_turn = 50;
    return monster;
}

/// A battle whose leader's active skill is ready after one move, with the board waiting for the next pick.
struct ReadySkill {
    explicit ReadySkill(int skill) {
        CUserCardInfo& leader = battle.context.owned[0];
        leader.skid = skill;
        // A skill level equal to the base leaves a cool-down of one turn.
        leader.sk_lv = CSkillLib::Ins()->getManSkill(skill)->m_cdBase;
        battle.context.roomSteps = {{.monsters = {dummy()}}};
        battle.start();
        // A constructor cannot hold googletest's ASSERT macros, so a failed wait is recorded here
        // and the set-up still goes on.
        EXPECT_TRUE(battle.runUntilPick());
        battle.drag(findMatchingDrag(battle.player().board().stones()).value());
        EXPECT_TRUE(battle.runUntilPick());
        // Read only after the move, which may itself have hurt the monster, so that later
        // differences come from the skill alone.
        hpBefore = enemy().getCurHp();
    }

    Enemy& enemy() { return *battle.fight().enemyGroup()->enemies()[0]; }
    /// Lifts a finger from the leader card and, when the dialog opens, presses OK.
    bool use() {
        const engine::Vec2 leader = battle.player().card(kLeaderPlace)->getCardPos();
        engine::input().touchDown(leader);
        battle.run(0.1);
        battle.shot("card-info");
        engine::input().touchUp(leader);
        battle.run(0.02);
        // No dialog means that the skill was not offered. The false result is what the tests of
        // useless skills expect, so it is not a failure here.
        if (!battle.player().skillDialog().isShown())
            return false;
        battle.run(0.3);
        battle.shot("skill-dialog");
        battle.player().skillDialog().press(CSkillDlg::kOkTag);
        // Gives the skill time to take effect before the caller checks it.
        battle.run(0.8);
        battle.shot("skill-" + std::to_string(battle.player().card(kLeaderPlace)->getManSkId()));
        return true;
    }

    BattleFixture battle;
    int hpBefore = 0;
};

} // namespace

TEST(ActiveSkills, EachFamilyDoesItsPartOnceTheCardIsReady) {
    // The leader is a water card of attack 200.
    struct Case {
        int skill;
        std::function<void(ReadySkill&)> check;
    };
    // The strikes of skills 1 and 20 lose the armour of 100 after doubling: 1200 - 100 = 1100 and
    // 2000 - 100 = 1900. Skills 30 and 59 take 15% and 5% of the HP left, cut to a whole number,
    // and armour does not lessen them. Skill 35 adds 3 turns to the 49 that remain, which makes
    // 52, and skill 37 leaves half of the armour.
    const Case cases[] = {
        {1, [](ReadySkill& s) { EXPECT_EQ(s.hpBefore - s.enemy().getCurHp(), 600 * 2 - kMonsterArmor); }},
        {20, [](ReadySkill& s) { EXPECT_EQ(s.hpBefore - s.enemy().getCurHp(), 1000 * 2 - kMonsterArmor); }},
        {30, [](ReadySkill& s) { EXPECT_EQ(s.enemy().getCurHp(), s.hpBefore - static_cast<int>(s.hpBefore * 0.15F)); }},
        {32, [](ReadySkill& s) { EXPECT_TRUE(s.battle.fight().enemyGroup()->isPoison()); }},
        {35, [](ReadySkill& s) { EXPECT_EQ(s.enemy().counter(), 49 + 3); }},
        {37, [](ReadySkill& s) { EXPECT_EQ(s.enemy().getArmor(), 50); }},
        {45, [](ReadySkill& s) { EXPECT_EQ(s.battle.player().shieldTurns(), 3); }},
        {57, [](ReadySkill& s) { EXPECT_TRUE(s.battle.player().board().isFreeMode()); }},
        {59, [](ReadySkill& s) { EXPECT_EQ(s.enemy().getCurHp(), s.hpBefore - static_cast<int>(s.hpBefore * 0.05F)); }},
        {60,
         [](ReadySkill& s) {
             // The board needs longer than the wait in use() to settle and ask for a pick again.
             s.battle.run(1);
             EXPECT_FALSE(s.battle.player().board().haveStone(enElement_Heart));
             EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.skill);
        // Each case gets a battle of its own, so no poison, shield or lost armour carries over to
        // the next.
        ReadySkill ready(test.skill);
        ASSERT_EQ(ready.battle.player().card(kLeaderPlace)->getCD(), 0);
        ASSERT_TRUE(ready.use());
        test.check(ready);
        EXPECT_EQ(ready.battle.player().card(kLeaderPlace)->getCD(), 1);
    }
}

TEST(ActiveSkills, AreNotOfferedWhileTheyWouldDoNothing) {
    for (const int skill : {39, 42}) {
        // Nothing has struck the player yet, so there is no HP to give back.
        ReadySkill heal(skill);
        EXPECT_FALSE(heal.use()) << "a heal at full HP";
    }
    ReadySkill poison(33);
    ASSERT_TRUE(poison.use());
    // The first use started the cool-down again. With the skill made ready by hand, only the
    // poison already at work can explain the refusal.
    poison.battle.player().card(kLeaderPlace)->makeSkillReady();
    EXPECT_FALSE(poison.use()) << "poison on poisoned monsters";
}

TEST(ActiveSkills, CancelKeepsTheSkillReady) {
    ReadySkill ready(4);
    ready.battle.tap(ready.battle.player().card(kLeaderPlace)->getCardPos());
    ASSERT_TRUE(ready.battle.player().skillDialog().isShown());
    ready.battle.player().skillDialog().press(CSkillDlg::kCancelTag);
    // As long as use() waits after OK, so a skill that went off in spite of Cancel would show in
    // the HP.
    ready.battle.run(0.8);
    EXPECT_EQ(ready.battle.player().card(kLeaderPlace)->getCD(), 0);
    EXPECT_EQ(ready.enemy().getCurHp(), ready.hpBefore);
}

TEST(Pause, StaysShutWhileASkillOrAFreeMoveRunsAndOpensOnceTheBoardWaitsAgain) {
    ReadySkill ready(57);
    BattleFixture& battle = ready.battle;
    Player& side = battle.player();
    // A call that succeeds leaves the pause menu open, so the one check that expects true comes
    // last.
    const auto opens = [&] {
        battle.fight().menuCallback();
        return battle.fight().pauseMenu() != nullptr;
    };
    battle.tap(side.card(kLeaderPlace)->getCardPos());
    ASSERT_TRUE(side.skillDialog().isShown());
    // Its OK would still be pressed through the menu's shade.
    EXPECT_FALSE(opens()) << "the skill dialog is open";
    side.skillDialog().press(CSkillDlg::kOkTag);
    battle.run(0.1);
    EXPECT_FALSE(opens()) << "the skill is on its way";
    battle.run(0.7);
    ASSERT_TRUE(side.board().isFreeMode());
    ASSERT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
    // The state is WaitTouch during the free move too, so it cannot decide alone whether the menu
    // may open; free mode has to be over as well.
    EXPECT_FALSE(opens()) << "the free move's clock runs";
    // The clock runs out, the move resolves, and the next turn waits for a pick.
    ASSERT_TRUE(battle.runUntil(
        [&] { return !side.board().isFreeMode() && CGameState::Instance()->getState() == enGameState_WaitTouch; }, 20));
    EXPECT_TRUE(opens());
}

TEST(FreeMove, TheClockFallsSilentWithTheMoveAndWithTheBattle) {
    struct Case {
        const char* how;
        std::function<void(BattleFixture&)> end;
    };
    const Case cases[] = {
        {"the time runs out", [](BattleFixture& battle) { battle.run(10.5); }},
        {"the battle is given up",
         [](BattleFixture& battle) {
             // Giving up first asks through the tips dialog; its callback confirms, and only then
             // is there a result.
             battle.fight().fmCallback({.action = FightPauseMenuRet::kGiveUp});
             battle.fight().tipsDialog().menuCallback();
             // Inside a lambda a failed ASSERT leaves the lambda only, and the loop below still
             // checks the sound.
             ASSERT_TRUE(battle.result);
         }},
        {"the battle leaves the scene",
         [](BattleFixture& battle) {
             battle.fight().removeFromParent();
             battle.run(0.02);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        ReadySkill ready(57);
        ASSERT_TRUE(ready.use());
        // The clock must be heard first, or the empty list after the end would prove nothing.
        EXPECT_EQ(engine::audio().loopingEffects(), std::vector<std::string>{"clock.wav"});
        test.end(ready.battle);
        EXPECT_TRUE(engine::audio().loopingEffects().empty());
    }
}
