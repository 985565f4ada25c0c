#pragma once

#include "Data/Protocol/GameData.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

/// A protocol object that talks to a scripted server, with a fixed clock, token and salt.
class ProtocolFixture : public ::testing::Test {
protected:
    static constexpr const char* kSalt = "0123456789abcdefghijklmnopqrs";
    static constexpr const char* kSignText = "SIGNTEXT16BYTES!";
    /// The token that the first 32 draws after this seed give.
    static constexpr int kSeed = 1;
    /// The signed head at the engine's start time, with the salt and seed above.
    static constexpr const char* kHead =
        "os=android&refer=R&timestamp=1700000000&arg=ac1cb29c70&sig=sdtdvfk7tkqouck26lfh864apidp5exr&";

    ProtocolFixture() {
        engine::writeFileAtomically(engine.folder.path("config.json"), R"({"platform":"P","version":"V","refer":"R"})");
        engine::seedRandom(kSeed);
        game = std::make_unique<GameData>(ServerSettings{server.url(), kSalt, kSignText});
        game->initAssetsConfig();
        game->Setnet(server.url());
    }

    /// The base URL's path, which every game-server target begins with.
    static std::string api(const std::string& rest) { return "/Web/Api/api.php?" + rest; }

    /// Takes the one request that the last call made.
    FakeServer::Received onlyRequest() {
        std::vector<FakeServer::Received> requests = server.takeRequests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? FakeServer::Received{} : requests.front();
    }

    TestEngine engine;
    FakeServer server;
    std::unique_ptr<GameData> game;
};
