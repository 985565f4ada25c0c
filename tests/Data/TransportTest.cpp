/*
 * Checks the transfer layer below the game's requests: the size limit, broken, refused and stalled
 * replies, accepted protocols and time limits. Some tests go through the game and read its request
 * status; others call the HTTP functions directly with their own limits. A second small server
 * that pauses in the middle of a reply makes the waiting testable. The limits used by the game are
 * a shared variable, so the test that shortens them puts them back.
 */
#include "Data/Protocol/Transport.h"
#include "tests/Data/ProtocolFixture.h"

#include <httplib.h>

#include <chrono>
#include <string_view>
#include <thread>

namespace {

constexpr std::size_t kReplyLimit = 819'200;

/// Answers every POST with the head of its reply at once and the rest after a pause.
class PausingServer {
public:
    // The library calls the provider repeatedly with the number of bytes sent so far: offset 0
    // sends the head, the next call sleeps, sends the rest and ends the reply. Returning true
    // keeps the transfer going.
    explicit PausingServer(std::chrono::milliseconds pause) {
        m_http.Post(".*", [pause](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/json",
                                                  [pause](std::size_t offset, httplib::DataSink& sink) {
                                                      if (offset == 0) {
                                                          sink.write(kHead.data(), kHead.size());
                                                      } else {
                                                          std::this_thread::sleep_for(pause);
                                                          sink.write(kRest.data(), kRest.size());
                                                          sink.done();
                                                      }
                                                      return true;
                                                  });
        });
        m_url = "http://127.0.0.1:" + std::to_string(m_http.bind_to_any_port("127.0.0.1"));
        m_listener = std::thread([this] { m_http.listen_after_bind(); });
        // Waits until the listener runs, so no test posts too early and stop() has a running
        // server to end.
        while (!m_http.is_running())
            std::this_thread::yield();
    }
    ~PausingServer() {
        m_http.stop();
        m_listener.join();
    }

    const std::string& url() const { return m_url; }

private:
    static constexpr std::string_view kHead = R"({"rc":0,)";
    static constexpr std::string_view kRest = R"("msg":"late"})";

    httplib::Server m_http;
    std::thread m_listener;
    std::string m_url;
};

class TransportTest : public ProtocolFixture {
protected:
    TransportTest() { server.takeRequests(); }

    /// A JSON reply of exactly `size` bytes that the all-cards dictionary keeps.
    static std::string replyOfSize(std::size_t size) {
        const std::string frame = R"({"rc":0,"pad":""})";
        std::string reply = frame;
        // Fills the pad value, just before the closing quote and brace. The frame has 17 bytes, so
        // size must be at least 17.
        reply.insert(reply.size() - 2, size - frame.size(), 'x');
        return reply;
    }
};

TEST_F(TransportTest, TakesRepliesBelowTheLimitAndRefusesLargerOnes) {
    // The limit itself is already too much: 819199 bytes pass with a pad of 819182, and 819200 are
    // refused.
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
    // The error page shows that the HTTP status 500 does not decide; its body is read and fails as
    // a form error.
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
    // Read whole, the text would be a refusal whose message holds a zero byte.
    server.on("Battle.revive", std::string(R"({"rc":100,"msg":"cut)") + '\0' + R"(off"})");
    EXPECT_FALSE(game->reviveRequest());
    // Cut at the zero byte, the text is no longer valid JSON, hence a form error and not status
    // 100.
    EXPECT_EQ(game->getReqStatus(), kReqStatFormError);
    EXPECT_EQ(game->getErrMsg(), "formerror");
}

TEST_F(TransportTest, FailsWhenNoServerListens) {
    std::string closedPort;
    {
        // Takes a free port and gives it up again at the end of the block, so nothing answers
        // there.
        FakeServer gone;
        closedPort = gone.url();
    }
    game->Setnet(closedPort);
    EXPECT_FALSE(game->reviveRequest());
    EXPECT_EQ(game->getReqStatus(), kReqStatNetError);
}

TEST_F(TransportTest, FollowsOnlyHttpAndHttps) {
    engine::writeFileAtomically(engine.folder.path("secret"), R"({"rc":0})");
    // The # turns whatever the game appends into a fragment, so the path still names the file,
    // which exists and holds valid JSON with rc 0.
    game->Setnet("file://" + engine.folder.path("secret") + "#");
    EXPECT_FALSE(game->reviveRequest());
    EXPECT_EQ(game->getReqStatus(), kReqStatNetError);
    EXPECT_FALSE(httpGet("file://" + engine.folder.path("secret")));
}

TEST_F(TransportTest, WaitsForASlowServerAsLongAsForAConnection) {
    // A paid draw or a purchase may keep the server thinking for minutes; ending the wait early would offer a resend
    // that repeats it.
    EXPECT_EQ(requestLimits.connect, std::chrono::seconds(300));
    EXPECT_EQ(requestLimits.stall, std::chrono::seconds(300));
    EXPECT_EQ(requestLimits.total, std::chrono::seconds(600));
    // The game's requests wait as those limits say: shortened, they end a request that a longer one would hear out.
    // The session comes first, from a server that answers at once.
    ASSERT_TRUE(game->reviveRequest());
    PausingServer thinking(std::chrono::milliseconds(1500));
    game->Setnet(thinking.url());
    // The pause of 1.5 seconds lies between the two stall limits, and the total of 10 is out of
    // reach, so the stall limit alone decides.
    const struct {
        std::chrono::seconds stall;
        int status;
    } rows[] = {{std::chrono::seconds(3), kReqStatOk}, {std::chrono::seconds(1), kReqStatNetError}};
    // The loop uses EXPECT and not ASSERT, so a failed check still reaches the line that restores
    // the limits.
    const TransferLimits defaults = requestLimits;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stall.count());
        requestLimits = {.stall = row.stall, .total = std::chrono::seconds(10)};
        EXPECT_EQ(game->reviveRequest(), row.status == kReqStatOk);
        EXPECT_EQ(game->getReqStatus(), row.status);
    }
    requestLimits = defaults;
}

TEST_F(TransportTest, EndsATransferOnlyAfterTheStallLimitWithoutAByte) {
    PausingServer pausing(std::chrono::milliseconds(1500));
    const struct {
        std::chrono::seconds stall;
        bool taken;
    } rows[] = {{std::chrono::seconds(3), true}, {std::chrono::seconds(1), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stall.count());
        const auto reply = httpPost(pausing.url(), "a=1&", {.stall = row.stall, .total = std::chrono::seconds(10)});
        // A stalled transfer yields no value at all, not the head that had already arrived.
        EXPECT_EQ(reply.value_or("none"), row.taken ? R"({"rc":0,"msg":"late"})" : "none");
    }
}

TEST_F(TransportTest, GivesUpOnAStalledReply) {
    server.on("slow", {R"({"rc":0})", 200, FakeServer::Delivery::Stalled});
    // With a total of two seconds the test ends soon even if the stall limit did not act.
    const TransferLimits limits{
        .connect = std::chrono::seconds(1), .stall = std::chrono::seconds(1), .total = std::chrono::seconds(2)};
    EXPECT_FALSE(httpPost(server.url() + "/slow", "a=1&", limits));
}

} // namespace
