#pragma once

#include "hosts/drive/Driver.h"

#include "tests/journeys/faults/Rig.h"
#include "tests/support/TempFolder.h"

#include "localserver/LocalServer.h"

#include <json/value.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One run of the game as a player sees it, through the program that drives it without a window.
class Journey {
public:
    /// A Monday, 09:30 local time.
    static constexpr std::int64_t kStart = 1'798'529'400;

    explicit Journey(const std::string& account, engine::Size size = {640, 960});
    /// A run on a data folder of the test's own, as a later launch of the game finds it.
    Journey(const std::string& account, const std::string& dataDir);
    /// A later launch that finds the clock where an earlier one left it.
    Journey(const std::string& account, const std::string& dataDir, std::int64_t clock);
    /// A run against a local server of the journey's own that turns requests down as `turnDown` says.
    Journey(const std::string& account, localserver::TurnDownRule turnDown);
    /// Fails the test when the run met a missing picture or sound, or showed a key in place of its text.
    ~Journey();

    hosts::Driver& drive() { return *m_driver; }
    Json::Value dump() {
        step();
        return m_driver->dump();
    }
    void wait(double seconds) {
        step();
        m_driver->wait(seconds);
    }
    /// The wall time of the run's clock.
    std::int64_t now() { return m_driver->clock().wallTime(); }

    /// The centre of the first visible node that shows the text or the picture.
    std::optional<engine::Vec2> find(const std::string& textOrImage);
    bool shows(const std::string& textOrImage) { return find(textOrImage).has_value(); }
    /// Taps what shows the text or picture; false when nothing does.
    bool tap(const std::string& textOrImage);
    /// Taps a point of the 640 x 960 design, wherever the screen puts it.
    void tapDesign(engine::Vec2 point);
    /// Where the screen puts a point of the design.
    engine::Vec2 surfacePoint(engine::Vec2 designPoint) const;
    std::optional<std::string> webView();

    /// From the title to the login button.
    void enterGame();
    /// The login button, the platform's login and the session.
    void logIn();
    /// OK on the notice board until it is gone; the number of notices that were shown.
    int readNotices();
    /// A returning player, from the title to the main screen.
    void reachMainScreen();

private:
    Journey(const std::string& account, engine::Size size, const std::string& dataDir, std::int64_t clock = kStart,
            localserver::TurnDownRule turnDown = {});
    /// Where a run with failing servers may cut the journey short.
    void step() {
        if (m_faults)
            m_faults->checkpoint();
    }

    engine::Size m_size;
    TempFolder m_data;
    /// Set only when the servers are made to fail; outlives the game that talks to them.
    std::unique_ptr<faults::Rig> m_faults;
    /// The game's clock, once there is a game; read on the server's thread.
    std::atomic<const engine::VirtualClock*> m_gameClock{nullptr};
    /// Set only for a server that turns requests down; outlives the game that talks to it.
    std::unique_ptr<localserver::LocalServer> m_server;
    std::unique_ptr<hosts::Driver> m_driver;
};

/// Whether the path of a folder that a run's log rightly shows holds `text`: the assets, the temporary folder where
/// runs keep their data, or one of `more`.
bool aLoggedFolderHolds(const std::string& text, const std::vector<std::string>& more = {});

/// A new player's account: `name`, with a number after it where a logged folder holds the name, so that a test that
/// looks for the account in the log finds the account and not a path.
std::string accountNoFolderHolds(const std::string& name, const std::vector<std::string>& more = {});
