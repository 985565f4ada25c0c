/*
 * Drives the game's requests against a scripted server and checks how a session is fetched, kept
 * and renewed. A test sets a reply for a method, sends a request, then reads back the request
 * targets the server recorded and the state the game took from the reply. Reading the recorded
 * list empties it, so the order of sends and checks matters.
 */
#include "tests/Data/ProtocolFixture.h"

#include "engine/Log.h"

namespace {

class SessionTest : public ProtocolFixture {
protected:
    // Takes the recorded requests out of the server, so a second call sees only what was sent
    // since the first.
    std::vector<std::string> targets() {
        std::vector<std::string> sent;
        for (const FakeServer::Received& request : server.takeRequests())
            sent.push_back(request.target);
        return sent;
    }
};

const std::string kSession = "/Web/Api/api.php?method=User.getSession";
const std::string kRevive = "/Web/Api/api.php?method=Battle.revive";

TEST_F(SessionTest, RenewsAMissingSessionBeforeTheRequest) {
    EXPECT_TRUE(game->reviveRequest());
    EXPECT_EQ(targets(), (std::vector{kSession, kRevive}));
    // The session from the first request is still held, so this one goes out alone.
    game->reviveRequest();
    EXPECT_EQ(targets(), std::vector{kRevive});
}

TEST_F(SessionTest, EndsTheRequestWhenTheRenewalFails) {
    // The broken-off row carries a readable body with rc 0, yet counts as a network error because
    // the transfer did not finish.
    const struct {
        const char* name = nullptr;
        FakeServer::Reply reply;
        int status = 0;
        const char* errorText = nullptr;
    } rows[] = {
        {"not JSON", {"<html>"}, kReqStatNetError, ""},
        {"no bytes at all", {""}, kReqStatNetError, ""},
        {"broken off", {R"({"rc":0,"session":"S2"})", 200, FakeServer::Delivery::BrokenOff}, kReqStatNetError, ""},
        {"refused", {R"({"rc":401,"msg":"banned","newbie":true})"}, 401, "banned"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.on("User.getSession", row.reply);
        EXPECT_FALSE(game->reviveRequest());
        EXPECT_EQ(game->getReqStatus(), row.status);
        EXPECT_EQ(game->getErrMsg(), row.errorText);
        // No row leaves a session behind, so each one asks for a renewal again and the revive
        // itself is not sent.
        EXPECT_EQ(targets(), std::vector{kSession});
    }
    // The refused reply carried newbie, so the tutorial state is taken even when rc is not 0.
    EXPECT_TRUE(game->getIsNewbie());
}

TEST_F(SessionTest, SendsTheTutorialAndTheShareBackWhateverTheRenewal) {
    server.on("User.getSession", "");
    game->newbieRequest(0, 2, "", "");
    EXPECT_EQ(targets(), (std::vector{kSession, api("method=User.setNewbie")}));
    game->weiboBackReq();
    EXPECT_EQ(targets(), (std::vector{kSession, api("api/?")}));
    // The status is that of the share request, not of the failed renewal before it.
    EXPECT_EQ(game->getReqStatus(), kReqStatOk);
}

TEST_F(SessionTest, TakesTheSessionAndTheTutorialStateFromItsReply) {
    server.on("User.getSession", R"({"rc":0,"session":"S9","newbie":true,"newbie_step":0,"loginName":"L5",
                                     "server_now":1234})");
    game->reqSessionid();
    EXPECT_EQ(game->getReqStatus(), kReqStatOk);
    // A successful renewal leaves this text too, so the status, not the message, tells success.
    EXPECT_EQ(game->getErrMsg(), "invitedcode");
    EXPECT_TRUE(game->getIsNewbie());
    EXPECT_EQ(game->getServerNow(), 1234);
    EXPECT_EQ(engine::settings().getString("loginName"), "L5");
    EXPECT_EQ(engine::settings().getString("platform"), "qz");
    server.takeRequests();
    game->loginRequest();
    EXPECT_EQ(onlyRequest().pairs(), "loginName=L5&session=S9&version=2.00&");
}

TEST_F(SessionTest, ChecksAnInviteCode) {
    const struct {
        FakeServer::Reply reply;
        bool right = false;
        int status = 0;
    } rows[] = {
        {{R"({"status":true})"}, true, kReqStatOk},
        {{"{}"}, false, kReqStatOk},
        {{R"({"rc":100,"status":true})"}, true, kReqStatOk},
        {{R"({"status":true})", 200, FakeServer::Delivery::InPieces}, true, kReqStatOk},
        {{"not json"}, true, kReqStatNetError},
        {{""}, true, kReqStatNetError},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply.body);
        server.on("Friend.checkInviteCode", row.reply);
        // The return value tells that a reply was read, not that the code is right: {} gives true
        // here but false below.
        EXPECT_EQ(game->checkInviteCodeReq("IC"), row.status == kReqStatOk);
        EXPECT_EQ(game->getIsRightInviteCode(), row.right);
        EXPECT_EQ(game->getReqStatus(), row.status);
    }
    // The check asks for no session.
    EXPECT_EQ(targets().front(), api("method=Friend.checkInviteCode"));
}

TEST_F(SessionTest, LogsEachPieceOfAnInviteCodeReply) {
    constexpr std::string_view kPieceLine = "------Call checkInviteCodeStaticFunction--------";
    int pieces = 0;
    engine::setLog(engine::LogPriority::Debug, [&](engine::LogPriority, std::string_view, std::string_view line) {
        pieces += line.ends_with(kPieceLine) ? 1 : 0;
    });
    server.on("Friend.checkInviteCode", {R"({"status":true})", 200, FakeServer::Delivery::InPieces});
    game->checkInviteCodeReq("IC");
    // Taken before the friend list is asked for; an unchanged count afterwards shows that request
    // logged no such line.
    const int checkPieces = pieces;
    // The other requests collect their replies without this line.
    server.on("Friend.getList", {R"({"rc":0,"list":[]})", 200, FakeServer::Delivery::InPieces});
    game->friendListReq();
    // The callback refers to the local count, so logging is silenced before the test returns.
    engine::setLog(engine::LogPriority::Silent);
    EXPECT_GT(checkPieces, 1);
    EXPECT_EQ(pieces, checkPieces);
}

TEST_F(SessionTest, ReadsTheOlderReplies) {
    server.on("temporary_credential", R"({"rc":0,"oauth_token":"OT","temp_sessionid":"TS","server_now":50})");
    EXPECT_TRUE(game->reqTemporaryCredential());
    EXPECT_EQ(GameData::temporaryCredential, "OT");
    EXPECT_EQ(game->getServerNow(), 50);
    server.on("info/", R"({"fb_account":true})");
    EXPECT_TRUE(game->reqInfo());
    EXPECT_TRUE(game->getFbImage());
    EXPECT_FALSE(game->getQqImage());
}

} // namespace
