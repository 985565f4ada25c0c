// The game's own protocol object against the local server: the two are built apart from the same formats, so this
// catches a request that one of them spells differently.
#include "Data/Protocol/GameData.h"
#include "engine/Files.h"
#include "localserver/LocalServer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Server and game are given the same salt and sign; with different ones their signatures would not
// match.
constexpr const char* kSalt = "peer29characterlongsaltvalue!";
constexpr const char* kSign = "peersixteensign!";

class PeerTest : public ::testing::Test {
protected:
    PeerTest() {
        engine::writeFileAtomically(engine.folder.path("config.json"), R"({"platform":"P","version":"V","refer":"R"})");
        localserver::Options options{
            .dataDir = engine.folder.path("saves"), .salt = kSalt, .offerSign = kSign, .seed = 3};
        std::string error;
        server = localserver::LocalServer::start(std::move(options), error);
        // The server has to be running by now, because its address is known only after the start.
        game = std::make_unique<GameData>(ServerSettings{server->url(), kSalt, kSign});
        game->initAssetsConfig();
    }

    // Members are destroyed in reverse order: the game goes first, then the server, and last the
    // engine, whose folder holds the server's data.
    TestEngine engine;
    std::unique_ptr<localserver::LocalServer> server;
    std::unique_ptr<GameData> game;
};

TEST_F(PeerTest, TheGameFindsItsServerLogsInAndIsAnsweredEverywhere) {
    // These first steps build on each other, so each is an ASSERT: a failure here would only make
    // the later requests fail as well.
    ASSERT_TRUE(game->GetnetServerURL());
    ASSERT_TRUE(game->reqRealmInfo());
    ASSERT_EQ(game->getRealms()["servers"].size(), 2);
    // The address for the requests that follow comes out of the realm list, so the list has to be
    // fetched and found filled before this.
    game->Setnet(game->getRealms()["servers"].at(0)["url"].asText());
    ASSERT_TRUE(game->reqLanVersion());
    ASSERT_TRUE(game->reqALanguageBag()) << game->getErrMsg();
    EXPECT_FALSE(game->getLanguageBagDic()["shopTip12"].asText().empty());

    // Creates the player whom the requests below act for, with four cards to begin with.
    ASSERT_TRUE(game->newbieRequest(2, 0, "", "Peer")) << game->getErrMsg();
    EXPECT_EQ(game->getNewbieDic()["user_cards"].size(), 4);
    ASSERT_TRUE(game->cfgRequest()) << game->getErrMsg();
    // The same number of cards as the content tables hold, so none was lost on the way through the
    // game's own parser.
    EXPECT_EQ(game->getCfgDic()["card"].size(), 245);

    // The name only labels a failure; the function beside it sends the request. The order counts:
    // the draw stands before "Card.getAll", so that the list of cards checked at the end includes
    // what was drawn.
    const std::vector<std::pair<const char*, std::function<bool()>>> requests{
        {"Scene.init", [&] { return game->loginRequest(); }},
        {"Card.drawCard", [&] { return game->chargeGachaReq(1); }},
        {"Card.getAll", [&] { return game->getAllCardReq(); }},
        {"Card.unlocked", [&] { return game->collectionRequest(); }},
        {"Card.noticeMsg", [&] { return game->reqSthStartHero(); }},
        {"Battle.getHelper", [&] { return game->frdRequest(); }},
        {"Battle.getDungeonInfo", [&] { return game->reqRoomInfo(); }},
        {"Friend.getList", [&] { return game->friendListReq(); }},
        {"Friend.getRequest", [&] { return game->reqListRequest(); }},
        {"Arena.getNormalEnemy", [&] { return game->getNormalEnemyRequest(); }},
        {"Arena.getBenefitExchg", [&] { return game->getBenefitExchgRequest(); }},
        {"User.getRank", [&] { return game->reqRankCharts(1); }},
        {"User.activity", [&] { return game->getUserActivity(); }},
        {"Activity.getActivity", [&] { return game->getActivity(); }},
        {"Activity.getLoginReward", [&] { return game->getLoginReward(); }},
        {"Activity.getLoginNotice", [&] { return game->noticeRequest(); }},
        {"Payment.getCoin", [&] { return game->getPayStatus(0, 0); }},
    };
    for (const auto& [name, send] : requests) {
        // EXPECT lets the loop go on after a failure, so one run shows every request that is not
        // answered, with its status and message.
        EXPECT_TRUE(send()) << name << ": " << game->getReqStatus() << " " << game->getErrMsg();
    }
    // The tutorial's four and the two of the day's first coin single draw.
    EXPECT_EQ(game->getAllCardDic()["user_cards"].size(), 6);
    // Reads the answer the game object kept when the loop sent "Arena.getNormalEnemy"; nothing is
    // sent here.
    EXPECT_EQ(game->getNormalEnemyDic()["enemy"].size(), 3);
}

} // namespace
