#pragma once

#include "localserver/LocalServer.h"
#include "tests/localserver/GameClient.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

// A local server in this process, on a clock that the test moves, with saves in a fresh folder.
class ServerFixture : public ::testing::Test {
protected:
    static constexpr const char* kSalt = "a29characterlongsignaturesalt";
    static constexpr std::int64_t kStart = 1790000000; // a Monday afternoon, 2026-09-21

    void SetUp() override { start(); }

    void start() {
        localserver::Options options;
        options.dataDir = m_folder.path("saves");
        options.salt = kSalt;
        options.offerSign = "sixteencharsign!";
        options.seed = 7;
        options.clock = [this] { return m_now.load(); };
        std::string error;
        m_server = localserver::LocalServer::start(std::move(options), error);
        ASSERT_TRUE(m_server) << error;
    }

    void restart() {
        m_server.reset();
        start();
    }

    GameClient client(const std::string& account) {
        GameClient player(m_server->url(), kSalt);
        player.login(account);
        return player;
    }

    // A new player who has been through the tutorial and logged in to the game.
    GameClient graduate(const std::string& account) {
        GameClient player = client(account);
        player.raw("method=User.setNewbie", {{"step", "0"},
                                             {"country", "2"},
                                             {"loginName", player.uid()},
                                             {"nickName", account},
                                             {"session", player.session()},
                                             {"version", "2.00"}});
        for (int step = 1; step <= 4; ++step) {
            player.call("User.setNewbie", {{"step", std::to_string(step)}});
        }
        const Json::Value team = player.call("User.setNewbie", {{"step", "5"}})["user_deck"];
        const std::string material = player.cards().getMemberNames().back();
        player.call("User.setNewbie", {{"step", "6"}, {"base_ucid", team[0].asString()}, {"cost_ucids", material}});
        player.call("Scene.init", {{"loginName", player.uid()}});
        return player;
    }

    void advance(std::int64_t seconds) { m_now += seconds; }
    void setNow(std::int64_t now) { m_now = now; }
    localserver::LocalServer& server() { return *m_server; }

private:
    TempFolder m_folder;
    std::atomic<std::int64_t> m_now{kStart};
    std::unique_ptr<localserver::LocalServer> m_server;
};
