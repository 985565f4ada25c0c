/*
 * Exercises the local server through a client named "veteran", an account that starts out with
 * cards, friends and coins. The fixture logs in before each test and keeps the login reply; the
 * tests then send named calls and compare the replies with fixed numbers, with each other or with
 * the loaded content. Within a test the calls often build on each other, so their order matters:
 * balances are read before a purchase, a claim is repeated to see it refused, and an attack uses
 * the lobby fetched just before. Two tests also move the fixture's clock.
 */
#include "localserver/Content.h"
#include "localserver/Gateway.h"
#include "tests/localserver/ServerFixture.h"

#include <httplib.h>
#include <md5.h>

using localserver::Content;

namespace {

class VeteranTest : public ServerFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first because client() relies on it, and Scene.init goes last
        // because it is sent through the new client with that client's own uid as the login name.
        ServerFixture::SetUp();
        m_vet = std::make_unique<GameClient>(client("veteran"));
        login = vet().call("Scene.init", {{"loginName", vet().uid()}});
    }

    GameClient& vet() { return *m_vet; }
    // Asks the client again on each call, so a test can store the result before a purchase and
    // compare it with a second call afterwards.
    std::int64_t coins() { return vet().userInfo()["coin"].asInt64(); }

    // The reply to the Scene.init in SetUp, kept so that a test can check the state at login
    // without logging in again.
    Json::Value login;

private:
    // Null until SetUp fills it, so vet() may be used only from then on.
    std::unique_ptr<GameClient> m_vet;
};

TEST_F(VeteranTest, StartsPastTheTutorialWithEverythingToHand) {
    const Json::Value info = login["user_info"];
    EXPECT_FALSE(info["newbie"].asBool());
    EXPECT_EQ(info["lv"].asInt(), 30);
    const Json::Value cards = login["user_cards"];
    EXPECT_GE(cards.size(), 55U);
    // Strictly less, so at least one place is free and the account can still receive a card.
    EXPECT_LT(cards.size(), info["max_card_num"].asUInt());
    std::set<std::string> categories;
    // The cid inside each entry leads to the card's definition in Content, whose category goes
    // into the set. Duplicates collapse there, so its size is the number of different categories
    // owned, however many cards share one.
    for (const std::string& ucid : cards.getMemberNames()) {
        const int cid = std::stoi(cards[ucid]["cid"].asString());
        categories.insert(std::to_string(static_cast<int>(Content::get().card(cid)->category)));
    }
    EXPECT_EQ(categories.size(), 9U);
    EXPECT_EQ(vet().call("Friend.getList")["friends"].size(), 8U);
    EXPECT_EQ(vet().call("Friend.getRequest")["friend_requests"].size(), 3U);
    EXPECT_GT(login["help_reward"]["friendTimes"].asInt(), 0);
    const Json::Value spend = vet().call("Activity.getActivity", {{"type", "1"}})["activity_consume"];
    EXPECT_EQ(spend[0]["reward"].asInt(), 0);
    EXPECT_EQ(vet().call("Arena.rankBonusInfo")["bonusList"][0]["enable"].asInt(), 1);
}

TEST_F(VeteranTest, FriendsAndRequestsMoveBetweenTheLists) {
    const Json::Value requests = vet().call("Friend.getRequest")["friend_requests"];
    const std::string first = requests[0]["fid"].asString();
    const std::string second = requests[1]["fid"].asString();
    ASSERT_EQ(vet().call("Friend.acceptReq", {{"fId", first}})["rc"].asInt(), 0);
    ASSERT_EQ(vet().call("Friend.rejectReq", {{"fId", second}})["rc"].asInt(), 0);
    // Both answers take a request off the list, but only the accepted one adds a friend: 8 friends
    // become 9, and 3 requests become 1.
    EXPECT_EQ(vet().call("Friend.getList")["now_num"].asInt(), 9);
    EXPECT_EQ(vet().call("Friend.getRequest")["friend_requests"].size(), 1U);
    const Json::Value found = vet().call("Friend.search", {{"fId", second}});
    EXPECT_EQ(found["friend_info"]["fid"].asString(), second);
    // The invited player counts as a friend at once: 9 + 1 for the invitation - 1 for the removal
    // gives 9 again.
    ASSERT_EQ(vet().call("Friend.invite", {{"fId", second}})["rc"].asInt(), 0);
    ASSERT_EQ(vet().call("Friend.remove", {{"fId", first}})["rc"].asInt(), 0);
    EXPECT_EQ(vet().call("Friend.getList")["now_num"].asInt(), 9);
    // The friend is already gone, so repeating the removal has to fail.
    EXPECT_NE(vet().call("Friend.remove", {{"fId", first}})["rc"].asInt(), 0);
    EXPECT_FALSE(vet().call("Battle.getHelper")["friend"].empty());
}

TEST_F(VeteranTest, TheArenaFightsRanksAndPays) {
    const Json::Value lobby = vet().call("Arena.getNormalEnemy");
    ASSERT_EQ(lobby["enemy"].size(), 3U);
    EXPECT_GT(lobby["endTime"].asInt(), 0);
    const int times = lobby["myInfo"]["normalTimes"].asInt();
    // Type and id are copied from the first enemy in the lobby, so the attack names an opponent
    // that was really offered.
    const Json::Value fight = vet().call("Arena.attack", {{"type", lobby["enemy"][0]["type"].asString()},
                                                          {"enemyId", lobby["enemy"][0]["uid"].asString()}});
    ASSERT_EQ(fight["rc"].asInt(), 0) << fight["msg"].asString();
    const Json::Value& result = fight["result"];
    EXPECT_FALSE(result["roundRecord"].empty());
    EXPECT_EQ(result["challenger"]["cards"].size(), 5U);
    // The score before the fight plus the reward must equal the score after it: with 100 before
    // and a reward of 20, arenaInfo has to show 120.
    EXPECT_EQ(result["arenaInfo"]["normalScore"].asInt(),
              lobby["myInfo"]["normalScore"].asInt() + result["reward"]["noramlScore"].asInt());
    // Fetching the lobby again shows that the spent attempt was stored, not just reported in the
    // fight's reply.
    EXPECT_EQ(vet().call("Arena.getNormalEnemy")["myInfo"]["normalTimes"].asInt(), times - 1);
    EXPECT_GE(vet().call("Arena.getNormalRank")["rankList"].size(), 10U);

    // Read after the fight, so that only the two refreshes lie between the readings. Together they
    // cost 6 coins.
    const std::int64_t before = coins();
    ASSERT_EQ(vet().call("Arena.refreshNormalEnemy")["rc"].asInt(), 0);
    ASSERT_EQ(vet().call("Arena.refreshNormalTimes")["rc"].asInt(), 0);
    EXPECT_EQ(coins(), before - 1 - 5);

    const Json::Value shop = vet().call("Arena.getBenefitExchg")["bonusList"];
    const Json::Value bought = vet().call(
        "Arena.benefitExchg", {{"exchgType", shop[0]["type"].asString()}, {"exchgId", shop[0]["id"].asString()}});
    ASSERT_EQ(bought["succ"].asInt(), 1);
    // Counts from the balance right after the fight, so the refreshes in between must cost coins
    // only and leave the benefit alone.
    EXPECT_EQ(bought["benefit"].asInt(), result["arenaInfo"]["benefit"].asInt() - shop[0]["cost"].asInt());
    EXPECT_EQ(vet().call("Arena.getRankBonus", {{"bonusId", "1"}})["succ"].asInt(), 1);
    EXPECT_NE(vet().call("Arena.getRankBonus", {{"bonusId", "1"}})["rc"].asInt(), 0);
}

TEST_F(VeteranTest, TheArenaRestsOnMondayMorning) {
    setNow(kStart - std::int64_t{4} * 3600); // 10:13 on the same Monday
    EXPECT_EQ(vet().call("Arena.getNormalEnemy")["rc"].asInt(), 702);
    EXPECT_EQ(vet().call("Arena.rankBonusInfo")["rc"].asInt(), 702);
    // The same call succeeds four hours later with nothing else changed, so the refusal with 702
    // depends on the time alone.
    setNow(kStart);
    EXPECT_EQ(vet().call("Arena.getNormalEnemy")["rc"].asInt(), 0);
}

TEST_F(VeteranTest, TheShopSellsForCoins) {
    const Json::Value before = vet().userInfo();
    // Slots and prices come from the loaded content, so changing them there does not break this
    // test.
    const int slots = Content::get().common().boxExtendSlots;
    const Json::Value box = vet().call("Shop.expandCamp");
    EXPECT_EQ(box["user_info"]["max_card_num"].asInt(), before["max_card_num"].asInt() + slots);
    const Json::Value friends = vet().call("Shop.expandFriend");
    EXPECT_EQ(friends["user_info"]["max_friend_num"].asInt(), before["max_friend_num"].asInt() + slots);
    // Both expansions cost the same, hence twice the price; this reply is the second one and
    // already includes the first payment.
    EXPECT_EQ(friends["user_info"]["coin"].asInt64(),
              before["coin"].asInt64() - std::int64_t{2} * Content::get().common().boxExtendCoins);

    vet().call("Battle.getMonster", {{"floor", "1"}, {"room", "1"}, {"type", "normal"}});
    // Measured from the balance after the second expansion, so setting up the fight in between
    // must not cost coins.
    EXPECT_EQ(vet().call("Battle.revive")["user_info"]["coin"].asInt64(),
              friends["user_info"]["coin"].asInt64() - Content::get().common().reviveCoins);
    const Json::Value refilled = vet().call("Shop.recoverStamina");
    ASSERT_EQ(refilled["rc"].asInt(), 0) << refilled["msg"].asString();
    // Both values are taken from one reply, so no time can pass between reading them.
    EXPECT_EQ(refilled["user_info"]["stamina"], refilled["user_info"]["max_stamina"]);
}

TEST_F(VeteranTest, RewardsAreClaimedOnce) {
    const std::size_t cards = vet().cards().size();
    ASSERT_EQ(vet().call("Activity.consumeReward", {{"actId", "1"}})["rc"].asInt(), 0);
    EXPECT_EQ(vet().cards().size(), cards + 1);
    EXPECT_NE(vet().call("Activity.consumeReward", {{"actId", "1"}})["rc"].asInt(), 0);
    EXPECT_NE(vet().call("Activity.consumeReward", {{"actId", "3"}})["rc"].asInt(), 0); // not reached
    // Refused while nothing has been bought; the same claim succeeds below, after the coin packs
    // are credited.
    EXPECT_NE(vet().call("Activity.getFirstChargeReward", {{"actId", "11"}})["rc"].asInt(), 0);

    // A bought coin pack counts towards the gift packs; only the host in the process can credit one.
    const std::int64_t before = coins();
    EXPECT_TRUE(server().creditCoinPack(vet().uid(), 3));
    // Neither an unknown pack nor an unknown player is credited. The balance check below would
    // also show it if the veteran had been paid for one of them.
    EXPECT_FALSE(server().creditCoinPack(vet().uid(), 8));
    EXPECT_FALSE(server().creditCoinPack("999999", 3));
    EXPECT_EQ(vet().bodyCall("Payment.getCoin")["coin"].asInt64(), before + 200); // the first purchase counts double
    EXPECT_FALSE(vet().userInfo()["first_charge"].asBool());
    EXPECT_TRUE(server().creditCoinPack(vet().uid(), 1));
    EXPECT_EQ(vet().call("Activity.getFirstChargeReward", {{"actId", "11"}})["rc"].asInt(), 0);
    EXPECT_EQ(vet().bodyCall("Payment.createWeiPaiOrder", {{"orderId", "x"}, {"gid", "3"}})["status"].asInt(), 0);
    // Counts from before the first pack: 200 for pack 3, doubled from 100, and 10 more for
    // everything since. Pack 1 is thus not doubled, and creating an order does not pay out by
    // itself.
    EXPECT_EQ(coins(), before + 210);

    const Json::Value daily = vet().call("Activity.getLoginReward", {{"type", "1"}});
    EXPECT_EQ(daily["reward"]["id"].asInt(), 1);
    advance(86400);
    // Read after the day has changed but before the new login, so that the reward falls between
    // the two readings.
    const std::int64_t gold = vet().userInfo()["gold"].asInt64();
    vet().call("Scene.init", {{"loginName", vet().uid()}});
    // A second login on the same day must not pay again; if it did, the gold would rise by 4000
    // instead of 2000.
    vet().call("Scene.init", {{"loginName", vet().uid()}});
    EXPECT_EQ(vet().call("Activity.getLoginReward", {{"type", "1"}})["reward"]["id"].asInt(), 2);
    EXPECT_EQ(vet().userInfo()["gold"].asInt64(), gold + 2000); // the second day's reward, once
}

TEST_F(VeteranTest, EveryOtherRequestAnswers) {
    // One row per request: the method, its parameters and a member that must be present in the
    // reply.
    struct Asked {
        const char* method;
        GameClient::Pairs pairs;
        const char* member;
    };
    const std::vector<Asked> asked{
        {"Config.get", {}, "card"},
        {"Config.langVer", {}, "ver"},
        {"Config.language", {}, "sureTip"},
        {"Battle.getDungeonInfo", {}, "user_dungeon_info"},
        {"Activity.getActivity", {{"type", "2"}}, "activity_consume"},
        {"Activity.getLoginNotice", {}, "web"},
        {"User.getRank", {{"type", "gold"}}, "rankList"},
        {"User.activity", {{"type", "1"}}, "paid1"},
        {"Card.noticeMsg", {}, "msgList"},
        {"Card.unlocked", {}, "collection"},
    };
    for (const Asked& request : asked) {
        const Json::Value reply = vet().call(request.method, request.pairs);
        // The method is added to the message because all rows share these checks, and a failure
        // would not otherwise show which row it came from.
        EXPECT_EQ(reply["rc"].asInt(), 0) << request.method << ": " << reply["msg"].asString();
        EXPECT_TRUE(reply.isMember(request.member)) << request.method;
        EXPECT_TRUE(reply.isMember("server_now")) << request.method;
    }
    EXPECT_EQ(vet().call("Card.unlocked")["collection"]["1_card"].asInt(), 2);
    EXPECT_EQ(vet().bodyCall("Payment.getOrderId", {{"gid", "1"}, {"num", "1"}})["rc"].asInt(), 0);
    EXPECT_EQ(vet()
                  .raw("charge_result/?", {{"method", "Payment.appStoreBuy"},
                                           {"orderId", "1"},
                                           {"gid", "1"},
                                           {"session", vet().session()},
                                           {"uid", vet().uid()}})["status"]
                  .asInt(),
              0);
    EXPECT_TRUE(vet()
                    .raw("api/?", {{"method", "main.get_shop"},
                                   {"pid", vet().uid()},
                                   {"sessionid", vet().session()},
                                   {"version", "2.00"}})
                    .isMember("shop"));
    EXPECT_EQ(
        vet()
            .raw("method=Friend.checkInviteCode", {{"code", vet().userInfo()["invite_code"].asString()}})["status"]
            .asBool(),
        true);
    // A bare client sends these two requests without a session, as neither address is given a uid
    // or session.
    httplib::Client plain(server().url());
    const httplib::Result info = plain.Get("/Web/Api/api.php?info/");
    // An httplib result is empty when the connection fails, so it has to be checked before the
    // body is reached through it.
    ASSERT_TRUE(info);
    EXPECT_NE(info->body.find("app_url"), std::string::npos);
    const httplib::Result address = plain.Post("/SysConfig/ServerUrl.php?", "platform=a&version=1&", "text/plain");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->body, server().url());
}

TEST_F(VeteranTest, OfferWallPointsNeedTheirSignature) {
    // The signed text ends with the gid and then the order, and both must equal the values sent
    // below, or the digest will not match.
    const std::string text = std::string("sixteencharsign!") + "3" + "order7";
    // Room for 32 hexadecimal digits and the closing null.
    char digest[33] = {};
    MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digest);
    const std::int64_t before = coins();
    EXPECT_EQ(vet().bodyCall("Payment.earnPoint", {{"order", "order7"}, {"gid", "3"}, {"sign", digest}})["rc"].asInt(),
              0);
    EXPECT_NE(vet().bodyCall("Payment.earnPoint", {{"order", "order7"}, {"gid", "3"}, {"sign", "nope"}})["rc"].asInt(),
              0);
    // Even the accepted request leaves the balance as it was.
    EXPECT_EQ(coins(), before);
}

} // namespace
