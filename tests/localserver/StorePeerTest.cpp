// The game's own store reads what the local server writes: the two are built apart from the same formats, so this
// catches a member that one of them names or shapes differently.
#include "Data/CGameData.h"
#include "Data/ServerSettings.h"
#include "engine/Files.h"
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

} // namespace
