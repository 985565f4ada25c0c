#pragma once

#include "hosts/common/Options.h"

#include "tests/journeys/faults/Books.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class Journey;

namespace engine {
class VirtualClock;
}

namespace localserver {
class LocalServer;
}

namespace faults {

/// How the process runs its journeys, from the environment. FAULTS_RECORD names the record of a clean run: written
/// when FAULTS_PLAN is unset, read when it is set. FAULTS_PLAN is "INDEX WAY [SEED]": request INDEX, counted over
/// the whole process, is spoiled in WAY (see `wayName`).
bool active();

/// A journey's servers behind the interposer. Once the spoiled reply is in, the journey's next step is cut short:
/// the rig proves what a player must be able to count on, tells it on standard output in one line that starts
/// with `kVerdict`, and ends the process.
class Rig {
public:
    static constexpr const char* kVerdict = "faults verdict: ";

    /// Starts the journey's server on its data folder and points the options at the interposer.
    Rig(hosts::HostOptions& options, std::int64_t clock);
    ~Rig();

    /// The journey's game is open; payments go to this rig's server.
    void attach(Journey& journey);
    /// Before each step of the journey.
    void checkpoint();
    /// As the journey ends.
    void finish();

private:
    /// The game's clock, once there is a game; read on the server's thread.
    std::int64_t now() const;
    bool fired() const;
    [[noreturn]] void cut();

    std::string m_serverFolder;
    std::int64_t m_clock;
    Journey* m_journey = nullptr;
    std::atomic<const engine::VirtualClock*> m_gameClock{nullptr};
    std::unique_ptr<localserver::LocalServer> m_server;
    /// The books before the request being answered, kept on the interposer's thread.
    Books m_lastBooks;
    bool m_cutting = false;
};

} // namespace faults
