/*
 * Takes a battle all the way from server replies to its rewards. The store asks a fake server for
 * the configuration, the login, the cards and the room, in that order, and each reply is set
 * before its request goes out. The context made from the store is then read into the fixture, and
 * the battle is fought to its end.
 */
#include "tests/Battle/BattleFixture.h"

#include "Data/CGameData.h"
#include "Data/ServerSettings.h"
#include "tests/support/FakeServer.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kConfiguration = R"({"rc":0,
    "card":{"1_card":{"name":"Lead","hp":900,"attack":400,"recover":50,"ctype":"1","star":"3","category":"1"},
            "8_card":{"name":"Imp","ctype":"2","star":"2"}},
    "monster":{"m1":{"attack":30,"attack_turn":3,"hp":300,"defense":0,"cid":"8_card","drop_gold":7,"drop_exp":4}}})";

// Only the second monster has a drop_gold of its own here; it comes on top of the 7 that the
// configuration gives m1.
constexpr const char* kRoom = R"({"rc":0,"steps_info":[
    {"monsters":[{"mid":"m1","init_attack_turn":3}]},
    {"monsters":[{"mid":"m1","init_attack_turn":3,"drop_gold":5},{"mid":"m1","init_attack_turn":3}]}]})";

} // namespace

TEST(StoreBattle, FightsTheRoomThatTheStoreEnteredWithTheTeamItHolds) {
    BattleFixture battle;
    FakeServer server;
    setServerSettings({server.url(), "0123456789abcdefghijklmnopqrs", "SIGNTEXT16BYTES!"});
    CGameData store;
    store.Setnet(server.url());
    server.on("Config.get", kConfiguration);
    store.cfgRequest();
    server.on("Scene.init", R"({"rc":0,"user_deck":["3"]})");
    store.loginRequest();
    server.on("Card.getAll", R"({"rc":0,"user_cards":{"3":{"cid":"1_card","lv":1}}})");
    store.allCardRequest();
    server.on("Battle.getMonster", kRoom);
    store.enterDgRequest("normal", "1", "1", "F", "friend");
    ASSERT_EQ(store.getDgStepInfo(true).size(), 2U);

    const std::unique_ptr<BattleContext> context = storeBattleContext(store);
    battle.readFrom(*context);
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    // The deck names one card, so its 900 HP are the whole team's and the next place stays empty.
    EXPECT_EQ(battle.player().maxHp(), 900);
    EXPECT_EQ(battle.player().card(kLeaderPlace)->getAttack(), 400);
    EXPECT_EQ(battle.player().card(1), nullptr);
    battle.fightToTheEnd();
    ASSERT_TRUE(battle.result);
    EXPECT_TRUE(battle.result->m_bWin);
    // Three monsters of 7 coins, one with a box of 5, and 4 exp each.
    EXPECT_EQ(battle.fight().getCoin(), 3 * 7 + 5);
    EXPECT_EQ(battle.fight().getExp(), 3 * 4);
}
