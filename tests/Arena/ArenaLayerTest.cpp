/*
 * Plays the dungeon tab through its callbacks, from the floor lists to the rooms, the helpers, the
 * battle and the spoils. ArenaTab puts a CArenaLayer on the scene of a logged-in store, with an
 * ArenaHost that records what the tab asks of the scene around it. Requests are answered by the
 * scripted server and taken up by the layer's poll, so a test runs some frames after a step that
 * sends one before it looks at the result. The last test needs no store and measures cells built
 * straight from their data.
 */
#include "tests/Arena/ArenaKit.h"

#include "Arena/AddFriend.h"
#include "Arena/CArenaLayer.h"
#include "Arena/CashInLayer.h"

#include "Battle/FightMngr.h"
#include "Common/CListLayer.h"
#include "Common/CListLayerTWO.h"
#include "Common/CMenuBtn.h"
#include "Common/CommDlg.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/TitleBar.h"

#include "engine/Label.h"
#include "engine/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::Contains;

namespace {

// Records the calls that the tab makes on the surrounding scene, so that tests can check panels
// and shop visits without building them.
struct ArenaHost : Kit::Host {
    void showUsrInfPanel(bool show) override { userShown = show; }
    void goToShop() override { ++shopVisits; }
    void newbieFightEnd() override { ++drawPrompts; }

    bool userShown = true;
    int shopVisits = 0;
    int drawPrompts = 0;
};

/// The dungeon tab on the scene of a logged-in store.
struct ArenaTab : ArenaKit {
    ArenaTab() {
        // The host is in place before the layer is made and entered, so that calls made on entry
        // reach it too.
        SceneHost::install(&sceneHost);
        addPicture("fr_button.png", 120, 50);
        // Four friends and one other player make five rows; the repeated level 5 shows how equal
        // levels are handled by the sort.
        on("Battle.getHelper", helperReply({5, 7, 5, 9}, {20}));
        arena = scene().addChild(engine::make<CArenaLayer>());
        arena->enter();
        frames(1);
    }
    // The host is a member and dies with the tab, so the installed pointer is cleared first.
    ~ArenaTab() { SceneHost::install(nullptr); }

    std::string title() const {
        TextNode* label = arena->titleBar().titleLabel();
        return label ? label->string() : std::string();
    }
    /// A room of floor 3 by its cell, then the poll of the helper request.
    void openNormalRoom(int cell) {
        // Cell 0 is the newest floor, 3. Its four rooms are also listed newest first, so cell 0
        // opens room 4 and cell 1 opens room 3.
        arena->cbList(0);
        arena->cbList(cell);
        frames(0.1);
    }
    void openSpecialList() {
        arena->btnCallback(CArenaLayer::kSpecialSwitchTag);
        frames(0.1);
    }
    /// Answers the network dialog now shown.
    void answerDialog(bool retry) {
        CommDlg* dialog = arena->poller().dialog();
        // A failed ASSERT leaves this helper but not the test that called it, so the lines after
        // the call still run.
        ASSERT_TRUE(dialog);
        frames(0.3);
        const int tag = retry ? CommDlg::kRetryTag : CommDlg::kCancelTag;
        ASSERT_TRUE(dialog->childByTag(tag));
        tap(dialog->toSurfaceSpace(dialog->childByTag(tag)->position()));
        frames(0.1);
    }
    /// Chooses the helper in the row and the battle starts.
    void fightWith(int row) {
        arena->cbList(row);
        // Choosing a row does not start the entry; the confirmation with button 0 does, and the
        // frames after it let the reply be polled.
        arena->cbCfm({.button = 0});
        frames(0.1);
    }

    ArenaHost sceneHost;
    engine::Ref<CArenaLayer> arena;
};

// Reads the levels in the order in which the layer holds the helpers, so that a sort can be
// compared as a plain list.
std::vector<int> helperLevels(const CArenaLayer& arena) {
    std::vector<int> levels;
    for (const CFriendHelpInfo& helper : arena.helpers())
        levels.push_back(helper.lv);
    return levels;
}

TEST(ArenaLayer, FloorsAndRoomsAreListedNewestFirstAndEachCellOpensItsOwn) {
    ArenaTab tab;
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlList);
    EXPECT_EQ(tab.arena->floorGrid().cellCount(), 3);
    EXPECT_EQ(tab.title(), "title_zhanchang");
    // The item is not removed but moved to the parked position, which is how its absence shows.
    EXPECT_EQ(tab.arena->menuItem(CArenaLayer::kBackTag).position(), kParkedPos) << "no way back from the list";

    tab.arena->cbList(0);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlRooms);
    EXPECT_EQ(tab.arena->floorId(), 3);
    EXPECT_EQ(tab.arena->roomGrid().cellCount(), 4);
    EXPECT_EQ(tab.arena->switchMode(), CArenaLayer::kSwitchFromNormalRooms);

    tab.arena->cbList(1);
    // Cell 1 of four rooms, newest first, is room 4 - 1 = 3.
    EXPECT_EQ(tab.arena->roomId(), 3);
    EXPECT_EQ(tab.arena->dungeonType(), "normal");
    // The request goes out within the cell's callback, but the helper list appears after a poll,
    // hence the frames before the next checks.
    EXPECT_EQ(tab.asked("Battle.getHelper"), 1);
    tab.frames(0.1);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_Helpers);
    EXPECT_EQ(tab.arena->preLayer(), enArenaLayer_NmlRooms);
    EXPECT_EQ(tab.arena->helperList().rowCount(), 5);

    // Back leads to the room grid it came from, and on to the floors.
    tab.arena->btnCallback(CArenaLayer::kBackTag);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlRooms);
    tab.arena->btnCallback(CArenaLayer::kBackTag);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlList);
}

TEST(ArenaLayer, TheSwitchesLeadToTheOtherKindOfFloors) {
    ArenaTab tab;
    tab.openSpecialList();
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_SpecialList);
    // Special and weekly floors share this grid: s10, s2 and w1.
    EXPECT_EQ(tab.arena->specialGrid().cellCount(), 3);
    EXPECT_FALSE(tab.arena->menuItem(CArenaLayer::kSpecialSwitchTag).isVisible());
    tab.arena->cbList(0);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_SpecialRooms);
    // Within the special floors the higher id comes first, so cell 0 is s10 and not s2.
    EXPECT_EQ(tab.title(), "s10");
    EXPECT_EQ(tab.arena->switchMode(), CArenaLayer::kSwitchFromSpecialRooms);
    tab.arena->btnCallback(CArenaLayer::kNormalSwitchTag);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlList);
    EXPECT_EQ(tab.arena->switchMode(), CArenaLayer::kSwitchIdle);
    tab.arena->cbList(0);
    tab.arena->btnCallback(CArenaLayer::kSpecialSwitchTag);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_SpecialList);
}

TEST(ArenaLayer, ASpecialFloorIsFoundByKindAndIdAfterAnotherHasClosed) {
    ArenaTab tab;
    tab.openSpecialList();
    ASSERT_EQ(tab.arena->specialGrid().cellCount(), 3);
    // Passes the 50 s that s10 has left, while the grid on screen still shows its cell.
    tab.passServerTime(60);

    // The first cell's floor has closed: the list comes back without it, and no other floor is entered.
    tab.arena->cbList(0);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_SpecialList);
    EXPECT_EQ(tab.arena->specialGrid().cellCount(), 2);

    // The weekly floor is the last cell, and the one entered, however the list changes meanwhile.
    tab.arena->cbList(1);
    EXPECT_EQ(tab.title(), "w1");
    tab.arena->cbList(0);
    // Normal floors have an id 1 as well, so the id proves the right floor only together with the
    // kind checked next.
    EXPECT_EQ(tab.arena->floorId(), 1);
    EXPECT_EQ(tab.arena->dungeonType(), "weekly");
}

TEST(ArenaLayer, AFloorThatClosesDuringTheRunStillNamesTheSpoils) {
    ArenaTab tab;
    tab.on("Battle.getMonster", R"({"rc":0,"steps_info":[{"monsters":[{"mid":"m1","init_attack_turn":3}]}]})");
    tab.openSpecialList();
    tab.arena->cbList(0);
    // s10 has three rooms, so its last cell, 2, is r1, the room named in the spoils below.
    tab.arena->cbList(2);
    tab.frames(0.1);
    ASSERT_EQ(tab.arena->curLayer(), enArenaLayer_Helpers);
    EXPECT_EQ(tab.arena->dungeonType(), "special");
    tab.fightWith(0);
    EXPECT_THAT(tab.lastPairsOf("Battle.getMonster"), testing::HasSubstr("floor=10"));
    EXPECT_TRUE(CGameData::Inst()->isFighting());

    // By now s10 has been closed for 70 s, so its name can no longer be found among the open
    // floors and must have been kept from the start of the run.
    tab.passServerTime(120);
    tab.arena->cbFight({.m_bWin = true});
    // Time for two replies in a row: the reward, then the request for all cards that follows it.
    tab.frames(0.2);
    EXPECT_EQ(tab.asked("Battle.reward"), 1);
    EXPECT_EQ(tab.asked("Card.getAll"), 1);
    EXPECT_THAT(labelTexts(tab.arena->cashIn()), Contains("s10"));
    EXPECT_THAT(labelTexts(tab.arena->cashIn()), Contains("r1"));
}

TEST(ArenaLayer, ALostBattleSendsNothingAndReturnsToTheFloors) {
    ArenaTab tab;
    tab.on("Battle.getMonster", R"({"rc":0,"steps_info":[{"monsters":[{"mid":"m1","init_attack_turn":3}]}]})");
    tab.openNormalRoom(0);
    tab.fightWith(0);
    ASSERT_TRUE(CGameData::Inst()->isFighting());
    EXPECT_EQ(tab.arena->fight().position(), engine::Vec2(0, 0));
    // Drops the helper and monster requests, which would otherwise be counted by the search for
    // "Battle" below.
    tab.forgetRequests();

    tab.arena->cbFight({.m_bWin = false});
    tab.frames(0.2);
    EXPECT_FALSE(CGameData::Inst()->isFighting());
    EXPECT_EQ(tab.asked("Battle"), 0);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlList);
    // The fight is parked rather than destroyed; at the origin it is on screen.
    EXPECT_EQ(tab.arena->fight().position(), kParkedPos);
    EXPECT_TRUE(tab.sceneHost.bottomShown);
    EXPECT_TRUE(tab.sceneHost.userShown);
}

TEST(ArenaLayer, TheRunIsStoredBeforeItsEntryIsAskedFor) {
    ArenaTab tab;
    engine::Settings& stored = engine::settings();
    // Cleared first, so that a true read later can come from this entry alone.
    stored.setBool("isInter", false);
    // An rc of 100 makes the entry fail, which leaves the network dialog up for the retry below.
    tab.on("Battle.getMonster", R"({"rc":100,"msg":"busy"})");
    tab.openNormalRoom(1);
    tab.fightWith(0);
    ASSERT_EQ(tab.asked("Battle.getMonster"), 1);
    ASSERT_FALSE(CGameData::Inst()->isFighting());
    // What the entry was to be is held, whatever the server answered.
    EXPECT_TRUE(stored.getBool("isInter"));
    EXPECT_EQ(stored.getString("m_szDgType"), "normal");
    // The ids are stored as text, unlike the picture number, which is read back as an integer.
    // Cell 1 is room 3, so floor and room are both "3" here.
    EXPECT_EQ(stored.getString("floorid"), "3");
    EXPECT_EQ(stored.getString("roomid"), "3");
    EXPECT_EQ(stored.getInt("GBimage"), 3);

    // A second try stores it again before it asks again.
    stored.setBool("isInter", false);
    // The good reply must be scripted before the dialog is answered, since the retry sends its
    // request at once.
    tab.on("Battle.getMonster", R"({"rc":0,"steps_info":[{"monsters":[{"mid":"m1","init_attack_turn":3}]}]})");
    tab.answerDialog(true);
    EXPECT_EQ(tab.asked("Battle.getMonster"), 2);
    EXPECT_TRUE(stored.getBool("isInter"));
    EXPECT_TRUE(CGameData::Inst()->isFighting());
}

TEST(ArenaLayer, AFailedEndOfARunIsSentAgainAsItWas) {
    ArenaTab tab;
    tab.on("Battle.getMonster", R"({"rc":0,"steps_info":[{"monsters":[{"mid":"m1","init_attack_turn":3}]}]})");
    tab.openNormalRoom(1);
    tab.fightWith(0);
    tab.on("Battle.reward", R"({"rc":100,"msg":"busy"})");
    tab.arena->cbFight({.m_bWin = true});
    tab.frames(0.1);
    // The whole string is kept, so the comparison after the retry covers all pairs of the request
    // and not just the kind of floor.
    const std::string first = tab.lastPairsOf("Battle.reward");
    EXPECT_THAT(first, testing::HasSubstr("type=normal"));

    tab.on("Battle.reward", R"({"rc":0})");
    tab.answerDialog(true);
    EXPECT_EQ(tab.lastPairsOf("Battle.reward"), first);
    tab.frames(0.1);
    EXPECT_EQ(tab.asked("Card.getAll"), 1);
    EXPECT_EQ(tab.arena->requestType(), enArenaReqType_AllCards);
    EXPECT_FALSE(tab.sceneHost.bottomShown) << "the spoils are shown without the bar";
}

TEST(ArenaLayer, OnlyAnAnswerWithAFidSendsAFriendRequest) {
    ArenaTab tab;
    // An answer without a fid sends nothing, yet still ends the run at the floor list, just as an
    // invitation does once it is answered.
    tab.arena->cbAddFriend({});
    EXPECT_EQ(tab.asked("Friend.invite"), 0);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlList);

    tab.openNormalRoom(0);
    // Row 4 follows the four friends and so is o0, the one helper who can be invited.
    tab.arena->cbList(4);
    CGameData::Inst()->setSelectedHelper(4);
    tab.arena->cbAddFriend({.fid = "o0"});
    EXPECT_THAT(tab.lastPairsOf("Friend.invite"), testing::HasSubstr("o0"));
    tab.frames(0.1);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlList);
    EXPECT_TRUE(tab.sceneHost.bottomShown);
}

TEST(ArenaLayer, HelperOrdersMoveOnWithEveryListAndEveryPressOfSort) {
    ArenaTab tab;
    tab.openNormalRoom(0);
    // Friends first, then the other player.
    EXPECT_EQ(helperLevels(*tab.arena), (std::vector<int>{5, 7, 5, 9, 20}));
    tab.arena->btnCallback(CArenaLayer::kSortTag);
    EXPECT_EQ(helperLevels(*tab.arena), (std::vector<int>{20, 9, 7, 5, 5}));
    // Sorting shows the helper list again, but the layer to go back to must stay the room grid, or
    // Back would lead to the helpers themselves.
    EXPECT_EQ(tab.arena->preLayer(), enArenaLayer_NmlRooms);

    // The next room asks for helpers again and goes on with the next order.
    tab.arena->btnCallback(CArenaLayer::kBackTag);
    tab.arena->cbList(0);
    tab.frames(0.1);
    // One for the first list, one for the press of sort and one for this new list.
    EXPECT_EQ(tab.arena->sortCount(), 3);
    tab.arena->btnCallback(CArenaLayer::kBackTag);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlRooms);
}

TEST(ArenaLayer, ShortStaminaOffersARefillOrTheShop) {
    ArenaTab tab;
    // The refill costs the configured 10 coins, taking 50 to 40, and fills the stamina to its
    // most, 30.
    tab.on("Shop.recoverStamina", R"({"rc":0,"user_info":{"coin":40,"stamina":30,"max_stamina":30,"cost":40,
        "max_card_num":50}})");
    // Two is less than the 5 that a normal room takes, but the most, 30, would be enough, so a
    // refill is offered.
    CGameData::Inst()->setLocalStamina(2);
    tab.openNormalRoom(0);
    ASSERT_TRUE(tab.arena->staminaDialog());
    EXPECT_EQ(tab.arena->staminaDialog()->type(), Dialog2Type_OkCancel);
    // The bottom panel is disabled while the question stands, so that the player cannot leave the
    // tab past it.
    EXPECT_FALSE(tab.sceneHost.getBottomPanelIsEnableOrNot());
    EXPECT_EQ(tab.asked("Battle.getHelper"), 0);

    // No: back to the rooms.
    tab.arena->cbStaminaDlg({.ok = false});
    EXPECT_FALSE(tab.arena->staminaDialog());
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlRooms);
    EXPECT_EQ(tab.arena->roomGrid().cellCount(), 4);

    // OK: the refill, after which the same room goes on to the helpers.
    tab.arena->cbList(0);
    tab.arena->cbStaminaDlg({.ok = true});
    tab.frames(0.2);
    // The refill does not ask for the room again: the layer remembers it and goes on to its
    // helpers by itself.
    EXPECT_EQ(tab.asked("Shop.recoverStamina"), 1);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_Helpers);
    EXPECT_EQ(tab.arena->roomId(), 4);
}

TEST(ArenaLayer, TooFewCoinsForARefillLeadToTheShopOrBack) {
    ArenaTab tab;
    // The coins are lowered through a server reply: 5 are fewer than the 10 a refill costs, and a
    // stamina of 1 is too little for any room.
    tab.on("Friend.getRequest", R"({"rc":0,"user_info":{"coin":5,"stamina":1,"max_stamina":30,"cost":40,
        "max_card_num":50}})");
    CGameData::Inst()->reqlistRequest();
    CGameData::Inst()->getUsrInfo();
    tab.openNormalRoom(0);
    tab.arena->cbStaminaDlg({.ok = true});
    // The lack of coins shows after OK to the refill, and no refill request is sent.
    ASSERT_TRUE(tab.arena->shopDialog());
    EXPECT_EQ(tab.asked("Shop.recoverStamina"), 0);
    tab.arena->cbGoShop({.ok = true});
    EXPECT_EQ(tab.sceneHost.shopVisits, 1);
    EXPECT_FALSE(tab.arena->shopDialog());
    EXPECT_TRUE(tab.sceneHost.getBottomPanelIsEnableOrNot());
}

TEST(ArenaLayer, ASpecialRoomDearerThanTheMostStaminaIsRefusedWithoutARefill) {
    ArenaTab tab;
    CGameData::Inst()->setLocalStamina(0);
    tab.openSpecialList();
    // Cell 1 is s2, whose rooms take 90. As the player holds at most 30, even a full refill would
    // not do, so the dialog has a single button.
    tab.arena->cbList(1);
    tab.arena->cbList(0);
    ASSERT_TRUE(tab.arena->staminaDialog());
    EXPECT_EQ(tab.arena->staminaDialog()->type(), Dialog2Type_Ok);
    tab.arena->cbStaminaDlg({.ok = false});
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_SpecialRooms);
    EXPECT_EQ(tab.asked("Shop.recoverStamina"), 0);
}

TEST(ArenaLayer, ACancelledHelperRequestLeadsBackToTheRoomsWithThePanels) {
    ArenaTab tab;
    tab.on("Battle.getHelper", R"({"rc":100,"msg":"busy"})");
    // Hidden beforehand, so that the check at the end proves that the cancel brings the panel
    // back.
    tab.sceneHost.showBottomPanel(false);
    tab.openNormalRoom(0);
    tab.answerDialog(false);
    // Giving up also returns the store to its idle state; left otherwise, it could hold up later
    // requests.
    EXPECT_EQ(CGameData::Inst()->getReqStat(), 0);
    EXPECT_EQ(tab.arena->curLayer(), enArenaLayer_NmlRooms);
    EXPECT_TRUE(tab.sceneHost.bottomShown);
    EXPECT_TRUE(tab.sceneHost.getBottomPanelIsEnableOrNot());
}

} // namespace

// Names and effects are made too long on purpose, and the cells cover special and normal floors as
// well as rooms with both small and large numbers. Each text must stay within half a pitch on
// either side of the cell's origin, or neighbouring cells would overlap.
TEST(ArenaLayer, EveryTextOfAFloorOrRoomCellKeepsToItsColumn) {
    Kit kit;
    CSpecialDgInfo special;
    special.name = "A floor with a name far longer than its cell";
    special.effectName = "Double drops for the whole of the week";
    // Times left are in seconds: three days here, five hours for the normal floor.
    special.left = 3 * 86400;
    CNmlDgInfo normal;
    normal.effectName = special.effectName;
    normal.left = 5 * 3600;
    const CDgRoomInfo room{.name = "A room with a name far longer than its cell", .stamina = 99, .steps = 12};
    // Cells of the grid stand 310 apart.
    constexpr float kHalfPitch = 155;
    const engine::Ref<CMenuBtn> cells[] = {engine::make<CMenuBtn>(special), engine::make<CMenuBtn>(normal, 12),
                                           engine::make<CMenuBtn>(room, 0, 0), engine::make<CMenuBtn>(room, 12, 4)};
    for (const auto& cell : cells) {
        for (const auto& child : cell->children()) {
            const auto* text = dynamic_cast<const TextNode*>(child.get());
            if (!text)
                continue;
            // The label's box, which its text shrinks to fit, in the cell's space.
            const engine::Label& label = *text->textLabel();
            // Both edges go through surface space, so the scale and place of every node between
            // label and cell are counted in.
            const float left = cell->toNodeSpace(label.toSurfaceSpace({0, 0})).x;
            const float right = cell->toNodeSpace(label.toSurfaceSpace({label.contentSize().width, 0})).x;
            EXPECT_GE(left, -kHalfPitch) << text->string();
            EXPECT_LE(right, kHalfPitch) << text->string();
        }
    }
}
