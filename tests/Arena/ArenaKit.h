#pragma once

#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include "Data/CGameData.h"

#include <string>
#include <vector>

/// The game's store logged in against a scripted server: three normal floors of four rooms of 5 stamina, two
/// special floors (s2, whose rooms take 90, and s10, which closes 50 s from now), the weekly floor w1, and a player
/// who has reached floor 3 and holds 20 of 30 stamina and 50 coins.
struct ArenaKit : Kit {
    static constexpr int kNow = 1'700'000'000;

    ArenaKit();

    /// Answers the method with the reply from now on.
    void on(const std::string& method, const std::string& reply) { server.on(method, reply); }
    /// How many requests named the method ("Battle.reward") since the last `forgetRequests`.
    int asked(const std::string& method);
    void forgetRequests();
    /// The pairs of the last request of the method, after the signed head; empty when there was none.
    std::string lastPairsOf(const std::string& method);
    /// Lets the store's clock run on, as the user panel does.
    void passServerTime(int seconds) { CGameData::Inst()->addServerNow(seconds); }

    /// Friends of the given levels, as the helper reply lists them.
    static std::string helperReply(const std::vector<int>& friendLevels, const std::vector<int>& otherLevels = {});

    FakeServer server;
    std::vector<FakeServer::Received> seen;
};
