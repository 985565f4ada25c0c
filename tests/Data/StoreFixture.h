#pragma once

#include "Data/CGameData.h"
#include "Data/ServerSettings.h"
#include "engine/Settings.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

/// A store whose replies come from a scripted server.
class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() { store.Setnet(server.url()); }

    /// Answers the method with the reply from now on, and sends the request.
    template <class Send>
    void answer(const char* method, std::string reply, Send send) {
        server.on(method, std::move(reply));
        send();
    }

    void configure(std::string reply) {
        answer("Config.get", std::move(reply), [&] { store.cfgRequest(); });
    }

    void login(std::string reply) {
        answer("Scene.init", std::move(reply), [&] { store.loginRequest(); });
    }

    /// The pairs of the last request, after its signed head.
    std::string lastPairs() {
        const std::vector<FakeServer::Received> requests = server.takeRequests();
        return requests.empty() ? std::string() : requests.back().pairs();
    }

    TestEngine engine;
    FakeServer server;
    /// The settings must be in place before the store is made.
    bool configured = (setServerSettings({server.url(), "0123456789abcdefghijklmnopqrs", "SIGNTEXT16BYTES!"}), true);
    CGameData store;
};
