#include "Data/Protocol/Transport.h"
#include "tests/Data/ProtocolFixture.h"

namespace {

constexpr std::size_t kReplyLimit = 819'200;

class TransportTest : public ProtocolFixture {
protected:
    TransportTest() { server.takeRequests(); }

    /// A JSON reply of exactly `size` bytes that the all-cards dictionary keeps.
    static std::string replyOfSize(std::size_t size) {
        const std::string frame = R"({"rc":0,"pad":""})";
        std::string reply = frame;
        reply.insert(reply.size() - 2, size - frame.size(), 'x');
        return reply;
    }
};

TEST_F(TransportTest, TakesRepliesBelowTheLimitAndRefusesLargerOnes) {
    server.on("Card.getAll", replyOfSize(kReplyLimit - 1));
    EXPECT_TRUE(game->getAllCardReq());
    EXPECT_EQ(game->getAllCardDic()["pad"].asView().size(), kReplyLimit - 1 - 17);

    server.on("Card.getAll", replyOfSize(kReplyLimit));
    EXPECT_FALSE(game->getAllCardReq());
    EXPECT_EQ(game->getReqStatus(), kReqStatNetError);
    // The dictionary still holds the earlier reply.
    EXPECT_EQ(game->getAllCardDic()["pad"].asView().size(), kReplyLimit - 1 - 17);
}

TEST_F(TransportTest, ReportsEachKindOfFailedTransfer) {
    const struct {
        const char* name = nullptr;
        FakeServer::Reply reply;
        int status = 0;
    } rows[] = {
        {"pieces are gathered and read once",
         {R"({"rc":0,"server_now":1000})", 200, FakeServer::Delivery::InPieces},
         kReqStatOk},
        {"a broken-off body",
         {R"({"rc":0,"server_now":2000})", 200, FakeServer::Delivery::BrokenOff},
         kReqStatNetError},
        {"an error page is a reply that does not read", {"<html>oops</html>", 500}, kReqStatFormError},
        {"a refusal", {R"({"rc":100,"msg":"no"})"}, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.on("Battle.revive", row.reply);
        EXPECT_EQ(game->reviveRequest(), row.status == kReqStatOk);
        EXPECT_EQ(game->getReqStatus(), row.status);
    }
    EXPECT_EQ(game->getServerNow(), 1000);
}

TEST_F(TransportTest, ReadsTheReplyUpToItsFirstZeroByte) {
    server.on("Battle.revive", std::string(R"({"rc":0})") + '\0' + "garbage");
    EXPECT_TRUE(game->reviveRequest());
}

TEST_F(TransportTest, FailsWhenNoServerListens) {
    std::string closedPort;
    {
        FakeServer gone;
        closedPort = gone.url();
    }
    game->Setnet(closedPort);
    EXPECT_FALSE(game->reviveRequest());
    EXPECT_EQ(game->getReqStatus(), kReqStatNetError);
}

TEST_F(TransportTest, FollowsOnlyHttpAndHttps) {
    engine::writeFileAtomically(engine.folder.path("secret"), R"({"rc":0})");
    game->Setnet("file://" + engine.folder.path("secret") + "#");
    EXPECT_FALSE(game->reviveRequest());
    EXPECT_EQ(game->getReqStatus(), kReqStatNetError);
    EXPECT_FALSE(httpGet("file://" + engine.folder.path("secret")));
}

TEST_F(TransportTest, GivesUpOnAStalledReply) {
    server.on("slow", {R"({"rc":0})", 200, FakeServer::Delivery::Stalled});
    const TransferLimits limits{
        .connect = std::chrono::seconds(1), .stall = std::chrono::seconds(1), .total = std::chrono::seconds(2)};
    EXPECT_FALSE(httpPost(server.url() + "/slow", "a=1&", limits));
}

} // namespace
