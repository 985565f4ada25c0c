#include "localserver/Content.h"
#include "tests/localserver/ServerFixture.h"

using localserver::Content;

namespace {

class PlayTest : public ServerFixture {};

std::int64_t number(const Json::Value& info, const char* key) {
    return info[key].asInt64();
}

TEST_F(PlayTest, ADungeonRoomPaysWhatItsMonstersCarry) {
    GameClient carol = graduate("carol");
    const Json::Value before = carol.userInfo();
    const std::size_t cardsBefore = carol.cards().size();

    const Json::Value helpers = carol.call("Battle.getHelper");
    ASSERT_FALSE(helpers["other"].empty());
    const std::string helper = helpers["other"][0]["fid"].asString();
    const Json::Value entered =
        carol.call("Battle.getMonster", {{"floor", "1"}, {"room", "1"}, {"helper", helper}, {"type", "normal"}});
    ASSERT_EQ(entered["rc"].asInt(), 0) << entered["msg"].asString();
    const localserver::Floor& floor = *Content::get().floor(localserver::FloorKind::Normal, 1);
    ASSERT_EQ(entered["steps_info"].size(), floor.rooms[0].steps.size());
    EXPECT_EQ(number(entered["user_info"], "stamina"), number(before, "stamina") - floor.rooms[0].stamina);

    int gold = 0;
    int exp = 0;
    std::size_t drops = 0;
    for (const Json::Value& step : entered["steps_info"]) {
        for (const Json::Value& monster : step["monsters"]) {
            const localserver::MonsterKind& kind = *Content::get().monster(std::stoi(monster["mid"].asString()));
            gold += kind.gold + monster["drop_gold"].asInt();
            exp += kind.exp;
            drops += monster.isMember("drop_cid");
        }
    }
    const Json::Value won = carol.call("Battle.reward", {{"type", "normal"}});
    ASSERT_EQ(won["rc"].asInt(), 0) << won["msg"].asString();
    const Json::Value& after = won["user_info"];
    EXPECT_EQ(number(after, "gold"), number(before, "gold") + gold);
    EXPECT_EQ(number(after, "exp"), number(before, "exp") + exp);
    // The panel shows the level's span as what is done and what is missing.
    const int level = after["lv"].asInt();
    EXPECT_EQ(number(after, "this_lv_now_exp") + number(after, "next_lv_need_exp"),
              Content::get().playerLevel(level + 1).exp - Content::get().playerLevel(level).exp);
    EXPECT_EQ(number(after, "this_lv_now_exp"), number(after, "exp") - Content::get().playerLevel(level).exp);
    EXPECT_EQ(number(after, "gacha_pt"), number(before, "gacha_pt") + Content::get().common().strangerHelpPoints);
    EXPECT_EQ(won["get_cards"].size(), drops);
    EXPECT_EQ(carol.cards().size(), cardsBefore + drops);
    EXPECT_EQ(won["dungeon_info"]["normal_current"]["room_id"].asString(), "2");

    // The spoils come once.
    EXPECT_NE(carol.call("Battle.reward", {{"type", "normal"}})["rc"].asInt(), 0);
    EXPECT_EQ(number(carol.userInfo(), "gold"), number(after, "gold"));
}

TEST_F(PlayTest, LockedRoomsAndMissingStaminaKeepThePlayerOut) {
    GameClient dave = graduate("dave");
    EXPECT_NE(dave.call("Battle.getMonster", {{"floor", "2"}, {"room", "1"}, {"type", "normal"}})["rc"].asInt(), 0);
    EXPECT_NE(dave.call("Battle.getMonster", {{"floor", "1"}, {"room", "9"}, {"type", "normal"}})["rc"].asInt(), 0);
    // A special floor costs far more than a new player's stamina.
    const Json::Value tooDear = dave.call("Battle.getMonster", {{"floor", "3"}, {"room", "3"}, {"type", "special"}});
    EXPECT_NE(tooDear["rc"].asInt(), 0);
    const Json::Value info = dave.userInfo();
    EXPECT_EQ(number(info, "stamina"), number(info, "max_stamina"));
}

TEST_F(PlayTest, DrawsChargeTheirPriceAndFillTheBox) {
    GameClient erin = graduate("erin");
    const localserver::Common& common = Content::get().common();
    const Json::Value before = erin.userInfo();
    const std::size_t cardsBefore = erin.cards().size();

    const Json::Value single = erin.bodyCall("Card.drawCard", {{"isFree", "1"}, {"times", "1"}});
    ASSERT_EQ(single["rc"].asInt(), 0) << single["msg"].asString();
    EXPECT_EQ(single["new_card"].size(), 7U);
    EXPECT_EQ(number(single["user_info"], "gacha_pt"), number(before, "gacha_pt") - common.drawPoints);

    const Json::Value coin = erin.bodyCall("Card.drawCard", {{"isFree", "0"}, {"times", "1"}});
    ASSERT_EQ(coin["rc"].asInt(), 0) << coin["msg"].asString();
    EXPECT_EQ(number(coin["user_info"], "coin"), number(before, "coin") - common.drawCoins);
    // The day's first coin single draw brings two cards.
    EXPECT_EQ(coin["new_card"].size(), 2U);
    EXPECT_EQ(erin.cards().size(), cardsBefore + 3);

    // A new player has the free draw at once, and then again only days later.
    const Json::Value free = erin.bodyCall("Card.freeDrawSuperCard");
    ASSERT_EQ(free["rc"].asInt(), 0);
    EXPECT_EQ(number(free["user_info"], "coin"), number(coin["user_info"], "coin"));
    EXPECT_EQ(number(free["user_info"], "free_draw_time"), kStart);
    EXPECT_NE(erin.bodyCall("Card.freeDrawSuperCard")["rc"].asInt(), 0);
    advance(259220);
    EXPECT_EQ(erin.bodyCall("Card.freeDrawSuperCard")["rc"].asInt(), 0);
    EXPECT_EQ(erin.cards().size(), cardsBefore + 5);
}

TEST_F(PlayTest, TenDrawsGiveTenCards) {
    GameClient vet = client("veteran");
    const Json::Value before = vet.userInfo();
    const Json::Value ten = vet.bodyCall("Card.drawCard", {{"isFree", "0"}, {"times", "10"}});
    ASSERT_EQ(ten["rc"].asInt(), 0) << ten["msg"].asString();
    ASSERT_EQ(ten["new_card"].size(), 10U);
    EXPECT_EQ(number(ten["user_info"], "coin"),
              number(before, "coin") - std::int64_t{10} * Content::get().common().drawCoins);
}

TEST_F(PlayTest, StaminaComesBackAPointEveryFewMinutes) {
    GameClient mia = graduate("mia");
    const int most = mia.userInfo()["max_stamina"].asInt();
    const int pointSeconds = Content::get().common().staminaMinutes * 60;
    const Json::Value entered = mia.call("Battle.getMonster", {{"floor", "1"}, {"room", "1"}, {"type", "normal"}});
    ASSERT_EQ(entered["rc"].asInt(), 0);
    const int spent = most - entered["user_info"]["stamina"].asInt();
    ASSERT_GT(spent, 1);
    EXPECT_EQ(number(entered["user_info"], "stamina_upd_time"), kStart + pointSeconds);
    advance(pointSeconds - 1);
    EXPECT_EQ(mia.userInfo()["stamina"].asInt(), most - spent);
    advance(1);
    EXPECT_EQ(mia.userInfo()["stamina"].asInt(), most - spent + 1);
    advance(static_cast<std::int64_t>(pointSeconds) * 100);
    EXPECT_EQ(mia.userInfo()["stamina"].asInt(), most);
}

TEST_F(PlayTest, RealPlayersBecomeFriendsByRequest) {
    GameClient kim = graduate("kim");
    GameClient lee = graduate("lee");
    ASSERT_EQ(kim.call("Friend.invite", {{"fId", lee.uid()}})["rc"].asInt(), 0);
    EXPECT_TRUE(kim.call("Friend.getList")["friends"].empty());
    // The last to ask, after the generated player who asked on the day's first login.
    const Json::Value asked = lee.call("Friend.getRequest")["friend_requests"];
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[1]["fid"].asString(), kim.uid());
    EXPECT_EQ(asked[1]["name"].asString(), "kim");
    ASSERT_EQ(lee.call("Friend.acceptReq", {{"fId", kim.uid()}})["rc"].asInt(), 0);
    EXPECT_EQ(kim.call("Friend.getList")["friends"][0]["fid"].asString(), lee.uid());
    EXPECT_EQ(lee.call("Friend.getRequest")["friend_requests"].size(), 1U);
    EXPECT_NE(kim.call("Friend.invite", {{"fId", lee.uid()}})["rc"].asInt(), 0);
    EXPECT_NE(kim.call("Friend.invite", {{"fId", kim.uid()}})["rc"].asInt(), 0);
}

} // namespace
