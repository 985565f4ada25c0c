#pragma once

#include "hosts/common/Options.h"

#include "engine/Clock.h"
#include "engine/Geometry.h"

#include <json/value.h>

#include <memory>
#include <string>
#include <string_view>

namespace hosts {

class CommandWords;
class GameSession;

/// Runs the game without a window on a clock that moves only when told to, one command at a time. The same clock,
/// data and commands give the same run. Coordinates are surface points from the lower left.
class Driver {
public:
    /// Each frame lets this many seconds pass.
    static constexpr double kFrameSeconds = 0.02;

    struct Setup {
        HostOptions options;
        std::string assetFolder;
    };

    /// Null, with the reason in `error`, when the game cannot start.
    static std::unique_ptr<Driver> open(const Setup& setup, std::string& error);
    ~Driver();

    /// Carries out one command line: {"ok":true}, {"error":"..."} or, for `dump`, the dump.
    Json::Value run(std::string_view command);
    /// The same as one line of JSON.
    std::string runLine(std::string_view command);

    void wait(double seconds);
    void runFrames(long long count);
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);
    void tap(engine::Vec2 point);
    /// What can be seen and heard now; the sounds are those played since the last dump.
    Json::Value dump();
    /// The `nodes` of the dump alone.
    Json::Value visibleNodes() const;
    /// The first visible node that shows this text or picture, or null.
    Json::Value findNode(std::string_view textOrImage) const;
    /// Taps the middle of that node; false, and no time passes, when none is visible.
    bool tapOn(std::string_view textOrImage);
    bool shot(const std::string& path);

    engine::VirtualClock& clock() { return m_clock; }
    GameSession& session() { return *m_session; }

private:
    explicit Driver(std::int64_t wallTime);

    Json::Value carryOut(CommandWords& arguments);

    engine::VirtualClock m_clock;
    std::unique_ptr<GameSession> m_session;
};

/// One line of JSON.
std::string compactJson(const Json::Value& value);

} // namespace hosts
