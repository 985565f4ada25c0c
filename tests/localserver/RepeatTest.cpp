#include "localserver/LocalServer.h"
#include "tests/localserver/GameClient.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSalt = "repeat29characterlongsaltabcd";

// The replies to a short session of play, as the server wrote them.
std::vector<Json::Value> play(const std::string& folder) {
    localserver::Options options{
        .dataDir = folder, .salt = kSalt, .clock = [] { return std::int64_t{1790000000}; }, .seed = 11};
    std::string error;
    const auto server = localserver::LocalServer::start(std::move(options), error);
    GameClient player(server->url(), kSalt);
    player.login("nora");
    std::vector<Json::Value> replies;
    replies.push_back(player.raw(
        "method=User.setNewbie",
        {{"step", "0"}, {"country", "3"}, {"nickName", "Nora"}, {"session", player.session()}, {"version", "2.00"}}));
    for (int step = 1; step <= 4; ++step) {
        replies.push_back(player.call("User.setNewbie", {{"step", std::to_string(step)}}));
    }
    replies.push_back(player.bodyCall("Card.drawCard", {{"isFree", "1"}, {"times", "1"}}));
    replies.push_back(player.call("Battle.getHelper"));
    replies.push_back(player.call("Arena.getNormalEnemy"));
    return replies;
}

TEST(RepeatTest, TheSameSeedClockAndRequestsGiveTheSameReplies) {
    TempFolder first;
    TempFolder second;
    EXPECT_EQ(play(first.path()), play(second.path()));
}

} // namespace
