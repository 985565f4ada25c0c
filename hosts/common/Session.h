#pragma once

#include "hosts/common/Options.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Application;
class Clock;
class Engine;
} // namespace engine

namespace hosts {

class PhoneStandIn;
struct ServerLink;

struct SessionSetup {
    HostOptions options;
    std::string assetFolder;
    /// Must outlive the session; the local server reads its wall time too.
    const engine::Clock& clock;
    bool openSoundDevice = false;
    /// Makes the local server's replies repeat from run to run.
    std::optional<std::uint64_t> serverSeed;
};

/// The game running with its servers, its engine and the phone's side of the bridge, ready for frames.
class GameSession {
public:
    /// Null, with one line in `error` that says why, when the game cannot start.
    static std::unique_ptr<GameSession> open(const SessionSetup& setup, std::string& error);
    ~GameSession();

    /// Lets the platform's events in, then runs one frame.
    void runFrame();

    engine::Application& application() { return *m_application; }
    PhoneStandIn& phone() { return *m_phone; }
    /// The configuration server that the game asks.
    const std::string& configServer() const;

private:
    GameSession() = default;

    std::unique_ptr<ServerLink> m_server;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<PhoneStandIn> m_phone;
    std::unique_ptr<engine::Application> m_application;
};

} // namespace hosts
