#include "tests/localserver/ServerFixture.h"

#include <functional>

namespace {

class RefusalTest : public ServerFixture {
protected:
    // What a refusal must leave as it was: the cards, the purse and limits, the friends and the requests.
    static Json::Value snapshot(GameClient& player) {
        Json::Value state;
        const Json::Value all = player.bodyCall("Card.getAll");
        state["cards"] = all["user_cards"];
        state["info"] = all["user_info"];
        state["info"].removeMember("stamina_upd_time");
        state["friends"] = player.call("Friend.getList")["friends"];
        state["requests"] = player.call("Friend.getRequest")["friend_requests"];
        return state;
    }
};

struct Refused {
    const char* what;
    std::function<Json::Value(GameClient& me, GameClient& other)> send;
};

std::string firstCard(GameClient& player) {
    return player.cards().getMemberNames().front();
}

TEST_F(RefusalTest, BadRequestsGetACodeAndAMessageAndChangeNothing) {
    GameClient me = graduate("frank");
    GameClient other = graduate("gina");
    // The other player has not redeemed it, and so too little gold for a skill-up.
    ASSERT_EQ(me.call("Activity.useActiveCode", {{"code", "WELCOME"}})["rc"].asInt(), 0);

    const std::vector<Refused> cases{
        {"a wrong signature",
         [](GameClient& player, GameClient&) {
             return player.raw("",
                               {{"method", "Card.sell"},
                                {"uid", player.uid()},
                                {"cards", firstCard(player)},
                                {"session", player.session()},
                                {"version", "2.00"}},
                               "0123456789");
         }},
        {"an unknown session",
         [](GameClient& player, GameClient&) {
             GameClient stranger = player;
             stranger.setSession("0000");
             return stranger.bodyCall("Card.sell", {{"cards", firstCard(player)}});
         }},
        {"another player's uid",
         [](GameClient& player, GameClient& someone) {
             return player.raw("", {{"method", "Card.sell"},
                                    {"uid", someone.uid()},
                                    {"cards", firstCard(someone)},
                                    {"session", player.session()},
                                    {"version", "2.00"}});
         }},
        {"a card that is not owned",
         [](GameClient& player, GameClient& someone) {
             return player.bodyCall("Card.sell", {{"cards", firstCard(someone)}});
         }},
        {"a card named twice",
         [](GameClient& player, GameClient&) {
             const std::vector<std::string> owned = player.cards().getMemberNames();
             return player.bodyCall("Card.reinforce",
                                    {{"cards", owned.back() + "," + owned.back() + ",,,"}, {"cardId", owned[1]}});
         }},
        {"too few coins",
         [](GameClient& player, GameClient&) {
             return player.bodyCall("Card.drawCard", {{"isFree", "0"}, {"times", "10"}});
         }},
        {"too few friend points",
         [](GameClient& player, GameClient&) {
             return player.bodyCall("Card.drawCard", {{"isFree", "1"}, {"times", "10"}});
         }},
        {"too little gold",
         [](GameClient&, GameClient& poorer) {
             const std::vector<std::string> owned = poorer.cards().getMemberNames();
             return poorer.bodyCall("Card.upgradeSkill", {{"cards", owned.back() + ",,,,"}, {"cardId", owned[0]}});
         }},
        {"a reward claimed twice",
         [](GameClient& player, GameClient&) {
             return player.call("Activity.useActiveCode", {{"code", "WELCOME"}});
         }},
        {"an unknown method", [](GameClient& player, GameClient&) { return player.call("Card.teleport"); }},
        {"a friend request that was never made",
         [](GameClient& player, GameClient& someone) {
             return player.call("Friend.acceptReq", {{"fId", someone.uid()}});
         }},
        {"a full stamina bar", [](GameClient& player, GameClient&) { return player.call("Shop.recoverStamina"); }},
    };
    for (const Refused& refused : cases) {
        const Json::Value before = snapshot(me);
        const Json::Value theirs = snapshot(other);
        const Json::Value reply = refused.send(me, other);
        EXPECT_NE(reply["rc"].asInt(), 0) << refused.what;
        EXPECT_FALSE(reply["msg"].asString().empty()) << refused.what;
        EXPECT_EQ(snapshot(me), before) << refused.what;
        EXPECT_EQ(snapshot(other), theirs) << refused.what;
    }
}

TEST_F(RefusalTest, TheGiftCodeRefusalsUseTheCodesTheGameKnows) {
    GameClient me = graduate("hank");
    EXPECT_EQ(me.call("Activity.useActiveCode", {{"code", ""}})["rc"].asInt(), 100);
    EXPECT_EQ(me.call("Activity.useActiveCode", {{"code", "NOSUCH"}})["rc"].asInt(), 213);
    EXPECT_EQ(me.call("Activity.useActiveCode", {{"code", "STAR1"}})["rc"].asInt(), 0);
    EXPECT_EQ(me.call("Activity.useActiveCode", {{"code", "STAR2"}})["rc"].asInt(), 217);
    EXPECT_EQ(me.call("Activity.useActiveCode", {{"code", "STAR1"}})["rc"].asInt(), 218);
}

TEST_F(RefusalTest, AValueMayHoldAnEqualsSign) {
    GameClient me = client("ivy");
    const Json::Value reply =
        me.raw("method=User.setNewbie",
               {{"step", "0"}, {"country", "3"}, {"nickName", "a=b&"}, {"session", me.session()}, {"version", "2.00"}});
    ASSERT_EQ(reply["rc"].asInt(), 0);
    EXPECT_EQ(reply["user_info"]["username"].asString(), "a=b");
}

} // namespace
