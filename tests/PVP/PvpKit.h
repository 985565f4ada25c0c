#pragma once

#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include <string>
#include <vector>

/// The store logged in against a scripted server as a player of level 10 with the given coins, and a scene host that
/// notes the jumps between screens that the arena and the interaction tab ask for.
struct PvpKit : Kit {
    static constexpr int kNow = 1'700'000'000;

    struct Jumps : Kit::Host {
        void enterpvplayer() override { ++replays; }
        void enterhudonglayer() override { ++hubVisits; }
        void enterJJClayer() override { ++lobbyVisits; }
        void showpvpMngr() override { ++rewardPanels; }
        void shopCoinList() override { ++coinLists; }
        void updateUsrInf() override { ++userPanelUpdates; }
        void showUsrInfPanel(bool show) override { userShown = show; }

        int replays = 0;
        int hubVisits = 0;
        int lobbyVisits = 0;
        int rewardPanels = 0;
        int coinLists = 0;
        int userPanelUpdates = 0;
        bool userShown = true;
    };

    explicit PvpKit(int coins = 50, int level = 10);
    ~PvpKit();

    void on(const std::string& method, const std::string& reply) { server.on(method, reply); }
    /// The method's requests meet a busy server, which a resend may find free.
    void busy(const std::string& method) { server.on(method, R"({"rc":100,"msg":"busy"})"); }
    /// How many requests named the method since the last `forgetRequests`.
    int asked(const std::string& method);
    /// The pairs of the last request of the method, after the signed head.
    std::string lastPairsOf(const std::string& method);
    void forgetRequests();

    /// An opponents reply: rivals by nickname (uid from 101), attacks left, benefit and rank of the player.
    static std::string opponents(const std::vector<std::string>& names, int attacksLeft = 5, int benefit = 40,
                                 int rank = 7, int secondsLeft = 90000);

    FakeServer server;
    std::vector<FakeServer::Received> seen;
    Jumps jumps;
};
