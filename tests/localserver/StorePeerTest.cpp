// The game's own store reads what the local server writes: the two are built apart from the same formats, so this
// catches a member that one of them names or shapes differently.
#include "Data/CGameData.h"
#include "Data/ServerSettings.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "localserver/LocalServer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSalt = "store29characterlongsaltvalue";
constexpr const char* kSign = "storesixteensign";

class StorePeerTest : public ::testing::Test {
protected:
    static std::unique_ptr<localserver::LocalServer> startServer(const std::string& folder) {
        std::string error;
        return localserver::LocalServer::start({.dataDir = folder, .salt = kSalt, .offerSign = kSign, .seed = 5},
                                               error);
    }

    TestEngine engine;
    std::unique_ptr<localserver::LocalServer> server = startServer(engine.folder.path("saves"));
    /// The settings must be in place before the store is made.
    bool configured = (setServerSettings({server->url(), kSalt, kSign}), true);
    CGameData store;
};

TEST_F(StorePeerTest, ReadsTheTutorialADungeonAndTheArenaFromTheServer) {
    store.Setnet(server->url());
    store.requestIndex();
    ASSERT_EQ(store.getReqStat(), 0);
    ASSERT_TRUE(store.cfgRequest());
    ASSERT_EQ(store.getReqStat(), 0);

    store.newbieRequest(3, 0, {}, "Oscar");
    ASSERT_EQ(store.getReqStat(), 0);
    EXPECT_TRUE(store.isNewbie());
    EXPECT_EQ(store.getNewbieStep(), 1);
    ASSERT_EQ(store.getUserCards(true).size(), 4U);
    EXPECT_GT(store.getUserCards(false)[0].hp, 0);

    for (int step = 1; step <= 5; ++step) {
        store.newbieRequest(0, step);
        ASSERT_EQ(store.getReqStat(), 0) << step;
    }
    const std::vector<CUserCardInfo> cards = store.getUserCards(true);
    ASSERT_EQ(cards.size(), 6U);
    store.setCombineQueue(0, cards.front().ucid);
    store.setCombineQueue(1, cards.back().ucid);
    store.newbieRequestPwUp();
    ASSERT_EQ(store.getReqStat(), 0);
    EXPECT_FALSE(store.isNewbie());

    ASSERT_TRUE(store.loginRequest());
    ASSERT_EQ(store.getReqStat(), 0);
    const std::vector<CNmlDgInfo> floors = store.getNmlDgInfo();
    ASSERT_EQ(floors.size(), 1U);
    ASSERT_EQ(floors[0].rooms.size(), 1U);
    EXPECT_EQ(floors[0].rooms[0].status, 0);
    EXPECT_FALSE(store.getSpecialDgInfo().empty());

    ASSERT_TRUE(store.frdRequest());
    const std::vector<CFriendHelpInfo> helpers = store.getFriendHelpArr(true);
    ASSERT_FALSE(helpers.empty());
    store.setSelectedHelper(0);
    store.enterDgRequest("normal", "1", "1", helpers[0].fid, helpers[0].type);
    ASSERT_EQ(store.getReqStat(), 0);
    const std::vector<CDgStepInfo> steps = store.getDgStepInfo(true);
    ASSERT_EQ(steps.size(), 3U);
    for (const CDgStepInfo& step : steps) {
        ASSERT_FALSE(step.monsters.empty());
        EXPECT_GT(step.monsters[0].hp, 0);
        EXPECT_GT(step.monsters[0].attack_turn, 0);
    }
    store.dgEndRequest("normal", "1", "1");
    ASSERT_EQ(store.getReqStat(), 0);
    ASSERT_EQ(store.getNmlDgInfo()[0].rooms.size(), 2U);
    EXPECT_EQ(store.getNmlDgInfo()[0].rooms[0].status, 2);

    ASSERT_TRUE(store.getNormalEnemy());
    ASSERT_EQ(store.getReqStat(), 0);
    const std::vector<EnemyInfo> rivals = store.GetNormalEnemyInfo();
    ASSERT_EQ(rivals.size(), 3U);
    EXPECT_GT(rivals[0].cardId[0], 0);
    EXPECT_GT(rivals[0].endTime, 0);
}

TEST_F(StorePeerTest, ReadsTheVeteransFriendsRewardsFightsAndDraws) {
    store.Setnet(server->url());
    ASSERT_TRUE(store.reqGetUCID("veteran"));
    engine::settings().setString("loginName", std::to_string(store.getUCPlayerDic()["data"]["ucid"].asInt()));
    store.requestIndex();
    ASSERT_TRUE(store.loginRequest());
    ASSERT_TRUE(store.cfgRequest());
    ASSERT_EQ(store.getReqStat(), 0);
    EXPECT_FALSE(store.isNewbie());

    ASSERT_TRUE(store.friendListRequest());
    EXPECT_EQ(store.getFriendList().size(), 8U);
    ASSERT_TRUE(store.reqlistRequest());
    const std::vector<CFriendInf> asking = store.getInvitersInf();
    ASSERT_EQ(asking.size(), 3U);
    EXPECT_FALSE(asking[0].name.empty());

    ASSERT_TRUE(store.getLoginReward());
    const std::optional<CLoginRewardInfo> daily = store.getLoginRewardInfo();
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->login_days, 1);
    EXPECT_GT(daily->prizeGold, 0);
    EXPECT_GT(daily->friendTimes, 0);

    ASSERT_TRUE(store.getActivity());
    const std::vector<Activityconsume> spend = store.GetActivityConsumeXin();
    ASSERT_FALSE(spend.empty());
    EXPECT_GT(spend[0].prizeCard, 0);

    ASSERT_TRUE(store.getActiveCodeRequest("WELCOME"));
    const ActiveCode code = store.GetActiveCodeReward();
    EXPECT_EQ(code.level, 1);
    EXPECT_GT(code.cardId, 0);
    EXPECT_FALSE(code.name.empty());

    ASSERT_TRUE(store.getNormalEnemy());
    const EnemyInfo rival = store.GetNormalEnemyInfo().at(0);
    ASSERT_TRUE(store.ReqPvplayer(rival.type, rival.uid));
    ASSERT_EQ(store.getReqStat(), 0);
    const PvplayerInfo fight = store.GetPVPLayerInfo();
    EXPECT_EQ(fight.challenger.cardCount, 5);
    EXPECT_GT(fight.beChallenger.cardCount, 0);
    const std::vector<PvpRoundRecord> rounds = store.GetPvpRoundRecord();
    ASSERT_FALSE(rounds.empty());
    EXPECT_NE(rounds[0].actions[0].attackerUid, 0);
    EXPECT_GT(store.GetPvpReward().scoreGained, 0);

    ASSERT_TRUE(store.reqhudongreward());
    EXPECT_EQ(store.GetHudongRewardList().size(), 3U);
    ASSERT_TRUE(store.getBenefitExchg());
    EXPECT_EQ(store.GetFulishopInfo().size(), 4U);
    ASSERT_TRUE(store.reqRankCharts(1));
    EXPECT_EQ(store.GetUserRank(1).size(), 10U);

    ASSERT_TRUE(store.chargeGachaRequest(1));
    ASSERT_EQ(store.getReqStat(), 0);
    const std::optional<CGachaRet> drawn = store.getGachaRet(1);
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->ucid.empty());
    ASSERT_TRUE(store.collectionRequest());
    EXPECT_EQ(store.getCollection()[1], 2);
}

} // namespace
