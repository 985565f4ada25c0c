/*
 * Checks that the store refuses to start a request while another is under way, and that the
 * refusal leaves the running one untouched. Since a request finishes within its call, the test
 * gets in between by way of the log: a sink waits for the line written when the connection begins
 * and calls the store again from there. Afterwards the server's record must show only the outer
 * request, ended normally.
 */
#include "tests/Data/StoreFixture.h"

#include "engine/Log.h"

#include <functional>

namespace {

class ForwarderTest : public StoreFixture {
protected:
    /// Runs `inFlight` once, on the game's thread, while the request that `send` starts is under way.
    void whileInFlight(const std::function<void()>& send, const std::function<void()>& inFlight) {
        // Set before inFlight runs, so a later matching line cannot start it again. Its final
        // value proves that the sink was reached at all.
        bool done = false;
        engine::setLog(engine::LogPriority::Debug, [&](engine::LogPriority, std::string_view, std::string_view line) {
            // The match depends on the wording of that log line; if the text changes, inFlight
            // never runs and the check after sending fails.
            if (done || line.find("begin connectWithReqType") == std::string_view::npos)
                return;
            done = true;
            // The log is held while its sink runs, so nothing may write to it until the sink returns.
            engine::detail::logThreshold = engine::LogPriority::Silent;
            inFlight();
            engine::detail::logThreshold = engine::LogPriority::Debug;
        });
        send();
        // The sink refers to local variables of this call, so it must be replaced before they go
        // out of scope.
        engine::setLog(engine::LogPriority::Silent);
        EXPECT_TRUE(done);
    }
};

TEST_F(ForwarderTest, RefusesWhileARequestIsInFlight) {
    // Requests made up to here are taken away, so that the count at the end covers the outer
    // request alone.
    store.requestIndex({});
    server.takeRequests();
    // Each row returns true if its request was started. Asking for the realms yields a status
    // instead, so its row turns that into a bool. The trace names the row, since all rows share
    // the same two checks.
    const struct {
        const char* name;
        std::function<bool(CGameData&)> forward;
    } rows[] = {
        {"login", [](CGameData& s) { return s.loginRequest(); }},
        {"configuration", [](CGameData& s) { return s.cfgRequest(); }},
        {"helpers", [](CGameData& s) { return s.frdRequest(); }},
        {"friend list", [](CGameData& s) { return s.friendListRequest(); }},
        {"friend requests", [](CGameData& s) { return s.reqlistRequest(); }},
        {"invitation", [](CGameData& s) { return s.addFriendRequest("F1"); }},
        {"invite code", [](CGameData& s) { return s.checkInviteCodeRequest("IC"); }},
        {"tutorial", [](CGameData& s) { return s.newbieRequest(1, 2); }},
        {"draw", [](CGameData& s) { return s.freeGachaRequest(1); }},
        {"album", [](CGameData& s) { return s.collectionRequest(); }},
        {"team", [](CGameData& s) { return s.commitTeamRequest(); }},
        {"enter dungeon", [](CGameData& s) { return s.enterDgRequest("normal", "1", "1", "F1", "friend"); }},
        {"end dungeon", [](CGameData& s) { return s.dgEndRequest("normal", "1", "1"); }},
        {"order", [](CGameData& s) { return s.buyGetOrder(1, "G1"); }},
        {"platform login", [](CGameData& s) { return s.reqGetUCID("SID"); }},
        {"prepaid card", [](CGameData& s) { return s.reqPayForBaoRuan("1", "2", "3", "4", "5"); }},
        {"activity reward", [](CGameData& s) { return s.ActivityconsumeReward(1); }},
        {"gift code", [](CGameData& s) { return s.getActiveCodeRequest("GC"); }},
        {"arena fight", [](CGameData& s) { return s.ReqPvplayer("1", 2); }},
        {"realms", [](CGameData& s) { return s.reqRealmInfo() != kReqStatRequesting; }},
    };
    whileInFlight([&] { store.reviveRequest(); },
                  [&] {
                      for (const auto& row : rows) {
                          SCOPED_TRACE(row.name);
                          EXPECT_FALSE(row.forward(store));
                          // Checked after each row, because a refused call that wrote its own
                          // status would hide that the outer request is still running.
                          EXPECT_EQ(store.getReqStat(), kReqStatRequesting);
                      }
                  });
    // Only the request in flight reached the server, and it ended as usual.
    const std::vector<FakeServer::Received> requests = server.takeRequests();
    // A second entry here would mean that a row had sent its request in spite of returning false.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().target, "/Web/Api/api.php?method=Battle.revive");
    EXPECT_EQ(store.getReqStat(), kReqStatOk);
    // A refused album request still counts as asked for.
    EXPECT_FALSE(store.needToReqCollection());
}

} // namespace
