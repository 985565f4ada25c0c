/*
 * Plays dungeon runs from the floor list to their end and checks the arena's layer, the store and
 * the panels on the way. DungeonRun makes the choices and fights the battles, while the tests
 * compare its results with what CArenaLayer and CGameData then hold. The veteran's runs cover a
 * win with a friend or a guest, giving up, falling, and running short of stamina; the new player's
 * run covers the two tutorial battles. Each test logs in for itself and reads its baseline before
 * the step that changes it.
 */
#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/TutorialSteps.h"

#include "Main/MainScene.h"

#include "Arena/AddFriend.h"
#include "Arena/CArenaLayer.h"
#include "Arena/CashInLayer.h"

#include "Battle/FightMngr.h"
#include "Common/Dialog2.h"
#include "Common/FightPauseMenu.h"
#include "Common/ZVUtil.h"
#include "Other/SettingLayer.h"

#include "Data/CGameData.h"

#include "engine/Audio.h"

#include <gtest/gtest.h>

namespace {

/// The centre of a node on the surface, for a touch.
engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    // Half the size is the centre in the node's own space, (50, 20) for a node of 100 by 40. The
    // conversion then adds the placement of its parents, as a touch needs surface coordinates.
    return node.toSurfaceSpace({size.width / 2, size.height / 2});
}

/// The first special or weekly floor of the kind now open.
std::optional<CSpecialDgInfo> openFloor(std::uint8_t kind) {
    // The floor is returned by value, so the caller's copy stays good even if the store's list is
    // refreshed during the run.
    for (const CSpecialDgInfo& floor : CGameData::Inst()->getSpecialDgInfo())
        if (floor.kind == kind)
            return floor;
    // Empty when no floor of this kind is open; the caller has to check before it reads the name
    // or the rooms.
    return std::nullopt;
}

} // namespace

TEST(DungeonJourney, VeteranWinsANormalRoomByDragsSeesTheSpoilsAndIsPaid) {
    Journey journey("veteran");
    journey.reachMainScreen();
    DungeonRun run(journey);
    CArenaLayer& arena = DungeonRun::arena();
    CGameData& store = *CGameData::Inst();
    // A copy taken before the run, since the store's player changes when the reward is paid.
    const CUserInfo before = store.getUsrInfo().value();

    ASSERT_TRUE(run.choose("Floor 8"));
    EXPECT_EQ(arena.curLayer(), enArenaLayer_NmlRooms);
    ASSERT_TRUE(run.choose("Room 8-1"));
    EXPECT_EQ(arena.curLayer(), enArenaLayer_Helpers);
    ASSERT_FALSE(arena.helpers().empty());
    EXPECT_EQ(arena.helpers().front().type, kHelperFriend) << "the first list puts friends first";
    ASSERT_TRUE(run.takeFirstHelper());
    ASSERT_TRUE(store.isFighting());
    EXPECT_EQ(arena.dungeonType(), "normal");

    EXPECT_GT(run.fightToTheEnd(), 0);
    ASSERT_FALSE(store.isFighting());
    journey.wait(1);
    EXPECT_TRUE(journey.shows(localized("title_reward")));
    EXPECT_TRUE(journey.shows(localized("cashInLayerTip10")));
    // Read while the spoils are still open, to be compared with the server's number at the end.
    // What the battle calls coins is paid into the player's gold and not into the coin balance
    // that buys draws and revivals.
    const int coins = run.fight().getCoin();
    EXPECT_GT(coins, 0);
    journey.wait(CashInLayer::kLastTick * CashInLayer::kTickSeconds);
    run.shot("spoils");
    EXPECT_GE(run.leaveTheSpoils(), 1);

    // The helper was a friend: the pop-up only thanks them, and its OK leads back to the floors.
    AddFriend& popUp = arena.addFriend();
    // The pop-up belongs to the arena and outlives its showing, so whether it takes touches tells
    // if it is open.
    ASSERT_TRUE(popUp.isTouchEnabled());
    EXPECT_TRUE(popUp.isFriend());
    EXPECT_TRUE(journey.shows(localized("addFriendTip4")));
    run.shot("befriend");
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(1);
    EXPECT_FALSE(popUp.isTouchEnabled());
    EXPECT_EQ(arena.curLayer(), enArenaLayer_NmlList);
    EXPECT_TRUE(MainScene::Inst()->getBottomPanelIsEnableOrNot());

    // What the server holds now, as the next reply tells it.
    ASSERT_TRUE(store.reqlistRequest());
    EXPECT_EQ(store.getUsrInfo()->gold, before.gold + coins);
}

TEST(DungeonJourney, VeteranWinsWithAGuestAndAsksForTheirFriendship) {
    Journey journey("veteran");
    journey.reachMainScreen();
    DungeonRun run(journey);
    CArenaLayer& arena = DungeonRun::arena();
    ASSERT_TRUE(run.choose("Floor 8"));
    ASSERT_TRUE(run.choose("Room 8-1"));
    // A guest is no friend yet, so the same pop-up now offers a request instead of thanks, and its
    // OK sends that request to the server.
    ASSERT_TRUE(run.takeFirstGuest());
    EXPECT_GT(run.fightToTheEnd(), 0);
    run.leaveTheSpoils();

    AddFriend& popUp = arena.addFriend();
    ASSERT_TRUE(popUp.isTouchEnabled());
    EXPECT_FALSE(popUp.isFriend());
    EXPECT_TRUE(journey.shows(localized("addFriendTip5")));
    run.shot("befriend-guest");
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(1);
    EXPECT_FALSE(arena.poller().isBusy()) << "the server took the request";
    EXPECT_FALSE(popUp.isTouchEnabled());
    EXPECT_EQ(arena.curLayer(), enArenaLayer_NmlList);
}

TEST(DungeonJourney, VeteranEntersASpecialAndAWeeklyRoomChangesTheSettingsAndGivesUp) {
    Journey journey("veteran");
    journey.reachMainScreen();
    DungeonRun run(journey);
    CArenaLayer& arena = DungeonRun::arena();
    CGameData& store = *CGameData::Inst();

    // Both kinds run in one login, so each round has to end on the floor list, where the next one
    // looks for its first row.
    for (const std::uint8_t kind : {kFloorKindSpecial, kFloorKindWeekly}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(run.choose("user_activity.png"));
        ASSERT_EQ(arena.curLayer(), enArenaLayer_SpecialList);
        run.shot("special-floors");
        // Looked up after the list has opened; its name, rooms and id then steer the choices and
        // the checks of this round.
        const std::optional<CSpecialDgInfo> floor = openFloor(kind);
        ASSERT_TRUE(floor);
        ASSERT_TRUE(run.choose(floor->name));
        ASSERT_EQ(arena.curLayer(), enArenaLayer_SpecialRooms);
        run.shot(std::string("rooms-") + arena.dungeonType());
        ASSERT_TRUE(run.choose(floor->rooms.back().name));
        ASSERT_EQ(arena.curLayer(), enArenaLayer_Helpers);
        ASSERT_TRUE(run.takeFirstHelper());
        ASSERT_TRUE(store.isFighting());
        EXPECT_EQ(arena.dungeonType(), kind == kFloorKindSpecial ? "special" : "weekly");
        EXPECT_EQ(arena.floorId(), floor->floorId);
        // Lets the battle get under way before its menu is opened.
        journey.wait(3);

        // The menu of the battle opens the settings panel; music goes off and comes back with the battle track.
        FightMngr& fight = DungeonRun::fight();
        ASSERT_TRUE(journey.tap("menu.png"));
        journey.wait(0.5);
        // The cast gives null both when no menu is open and when it is of another type, so the
        // check below covers the two cases.
        auto* menu = dynamic_cast<FightPauseMenu*>(fight.pauseMenu());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(journey.tap(localized("otherMainTip2")));
        journey.wait(1);
        run.shot("settings");
        auto* panel = dynamic_cast<SettingLayer*>(menu->settingsPanel());
        ASSERT_TRUE(panel);
        // The panel's buttons are found by tag and touched at their centre, as a player would,
        // instead of being called directly.
        journey.drive().tap(centreOf(panel->item(SettingLayer::kMusicOffTag)));
        EXPECT_FALSE(store.getMusicValue());
        // playingMusic() is empty while nothing plays and otherwise holds the track's name, so it
        // tells silence from the wrong track.
        EXPECT_FALSE(engine::audio().playingMusic());
        journey.drive().tap(centreOf(panel->item(SettingLayer::kMusicOnTag)));
        EXPECT_TRUE(store.getMusicValue());
        EXPECT_EQ(engine::audio().playingMusic(), "battle.mp3");
        journey.drive().tap(centreOf(panel->item(SettingLayer::kBackTag)));
        journey.wait(1);
        // The menu must take choices again once the panel has closed, or the exit below would go
        // unanswered.
        EXPECT_TRUE(menu->isTakingChoices());

        // Giving up loses the run: back to the floor list with both panels, and nothing to claim.
        ASSERT_TRUE(run.choose(localized("exit"), 1));
        ASSERT_TRUE(menu->confirmation());
        ASSERT_TRUE(run.choose(localized("sureTip"), 1));
        ASSERT_TRUE(run.choose(localized("sureTip"), 2));
        EXPECT_FALSE(store.isFighting());
        EXPECT_EQ(arena.curLayer(), enArenaLayer_NmlList);
        // No request is left pending, so a lost run cannot claim a reward later.
        EXPECT_EQ(arena.requestType(), enArenaReqType_None);
    }
}

TEST(DungeonJourney, VeteranFallsRevivesForCoinsThenFallsAgainAndLoses) {
    Journey journey("veteran");
    journey.reachMainScreen();
    DungeonRun run(journey);
    CArenaLayer& arena = DungeonRun::arena();
    CGameData& store = *CGameData::Inst();
    ASSERT_TRUE(run.choose("Floor 8"));
    ASSERT_TRUE(run.choose("Room 8-1"));
    ASSERT_TRUE(run.takeFirstHelper());
    // Read after the entry, so that the difference below is the price of the revival alone. With
    // 300 coins and a price of 50, for example, 250 must remain.
    const int coins = store.getUsrInfo()->coin;

    ASSERT_TRUE(run.fallInBattle());
    run.shot("fallen");
    // Accepting pays and continues the same battle: the dialog goes away and the fight stays open.
    ASSERT_TRUE(run.choose(localized("sureTip"), 2));
    EXPECT_FALSE(DungeonRun::fight().deadDialog());
    EXPECT_TRUE(store.isFighting());
    EXPECT_EQ(store.getUsrInfo()->coin, coins - store.getCommonInfo().revive_coin);

    ASSERT_TRUE(run.fallInBattle());
    // This time the revival is declined, and the loss has to be confirmed before the arena returns
    // to its floors.
    ASSERT_TRUE(run.choose(localized("cancelTip"), 1));
    ASSERT_TRUE(run.choose(localized("sureTip"), 2));
    EXPECT_FALSE(store.isFighting());
    EXPECT_EQ(arena.curLayer(), enArenaLayer_NmlList);
    EXPECT_TRUE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
}

TEST(DungeonJourney, VeteranShortOfStaminaRefillsItForCoinsAndGoesOnToTheHelpers) {
    Journey journey("veteran");
    journey.reachMainScreen();
    DungeonRun run(journey);
    CArenaLayer& arena = DungeonRun::arena();
    CGameData& store = *CGameData::Inst();
    // Three entries leave less stamina than a room takes.
    for (int entry = 0; entry < 3; ++entry)
        ASSERT_TRUE(run.enterAndGiveUp());
    // Read after the three entries and before the refill, so only the refill's price can explain
    // the difference.
    const int coins = store.getUsrInfo()->coin;
    // Checks the ground the test stands on: with enough stamina left, the room would lead to the
    // helpers and no dialog would open.
    ASSERT_LT(store.getLocalStamina(), 10);
    ASSERT_TRUE(run.choose("Floor 8"));
    ASSERT_TRUE(run.choose("Room 8-1"));
    ASSERT_TRUE(arena.staminaDialog());
    EXPECT_FALSE(MainScene::Inst()->getBottomPanelIsEnableOrNot());
    EXPECT_TRUE(journey.shows(localized("arenaTip1")));
    run.shot("stamina");
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(2);
    EXPECT_FALSE(arena.staminaDialog());
    // The refill carries on with the room already chosen, so the helpers appear without a second
    // touch on it.
    EXPECT_EQ(arena.curLayer(), enArenaLayer_Helpers);
    EXPECT_EQ(store.getUsrInfo()->coin, coins - store.getCommonInfo().recover_stamina_coin);
    // Asks for at least the maximum, as the test does not rely on the refill stopping exactly
    // there.
    EXPECT_GE(store.getLocalStamina(), store.getUsrInfo()->max_stamina);
}

TEST(DungeonJourney, ANewPlayerFightsBothTutorialBattlesAndIsSentToTheDraw) {
    Journey journey("newcomer");
    journey.enterGame();
    journey.logIn();
    DungeonRun run(journey);
    CArenaLayer& arena = DungeonRun::arena();
    CGameData& store = *CGameData::Inst();
    MainScene& scene = *MainScene::Inst();

    // The kingdom and the name, as any new player gives them.
    ASSERT_NO_FATAL_FAILURE(chooseKingdomAndName(journey, "Drillman"));
    ASSERT_TRUE(journey.tap("firstlogindlg.png"));
    journey.wait(1);

    // The first battle starts by itself.
    ASSERT_TRUE(store.isFighting());
    EXPECT_GT(run.fightToTheEnd(), 0);
    ASSERT_FALSE(store.isFighting());
    journey.wait(CashInLayer::kLastTick * CashInLayer::kTickSeconds);
    run.shot("tutorial-spoils");
    run.leaveTheSpoils();
    ASSERT_EQ(arena.curLayer(), enArenaLayer_NmlList);
    run.shot("tutorial-floors");
    // Fatal, because the drill floor is the next thing to be chosen and the test cannot go on
    // without it.
    ASSERT_TRUE(journey.shows(localized("arenaTip3")));

    // The drill floor leads to the helpers with the arrow, and the helper into the second battle.
    ASSERT_TRUE(run.choose(localized("arenaTip3"), 2));
    ASSERT_EQ(arena.curLayer(), enArenaLayer_Helpers);
    EXPECT_TRUE(arena.childByTag(CArenaLayer::kArrowTag));
    run.shot("tutorial-helpers");
    ASSERT_TRUE(run.takeFirstHelper());
    // The arrow goes away with the choice it pointed at, so it does not linger when the arena is
    // shown again.
    EXPECT_FALSE(arena.childByTag(CArenaLayer::kArrowTag));
    ASSERT_TRUE(store.isFighting());
    EXPECT_GT(run.fightToTheEnd(), 0);
    ASSERT_FALSE(store.isFighting());
    run.leaveTheSpoils();

    ASSERT_TRUE(arena.addFriend().isTouchEnabled());
    run.shot("tutorial-befriend");
    ASSERT_TRUE(journey.tap(localized("sureTip")));
    journey.wait(2);
    EXPECT_TRUE(journey.shows(localized("newBieTip1")));
    // The bottom panel stays locked while the prompt is open, so the player has to answer it
    // before moving on to the draw.
    EXPECT_FALSE(scene.getBottomPanelIsEnableOrNot());
}
