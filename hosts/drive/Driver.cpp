/*
 * Runs the game from text commands on a virtual clock. `runLine` wraps `run`, which splits the
 * command into words and lets `carryOut` check them and act on the input, the clock or the
 * session. Time passes through `runFrames` alone, apart from the `clock` command, which skips wall
 * time without a frame. A bad command throws a `CommandError` inside and comes back as an error
 * answer, so the run can go on with the next one.
 */
#include "hosts/drive/Driver.h"

#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/Session.h"
#include "hosts/drive/CommandWords.h"

#include "JNIProxy/JNIProxy.h"
#include "engine/Input.h"
#include "engine/Stage.h"

#include <json/writer.h>

#include <cmath>
#include <ctime>
#include <limits>

namespace hosts {
namespace {

/// The local server's draws repeat from run to run.
constexpr std::uint64_t kServerSeed = 1;
/// A day of frames at most, so that a slip of the finger does not hang the run.
constexpr double kLongestWait = 86400;
/// In multiples of the earth's gravity, one way and back.
constexpr double kShakeStrength = 1.5;
constexpr int kShakeSamples = 4;

Json::Value okAnswer() {
    Json::Value answer(Json::objectValue);
    answer["ok"] = true;
    return answer;
}

} // namespace

std::unique_ptr<Driver> Driver::open(const Setup& setup, std::string& error) {
    // Without a clock option the run starts at the system's present time, so two such runs can
    // differ.
    const std::int64_t start = setup.options.clock.value_or(static_cast<std::int64_t>(std::time(nullptr)));
    // The driver has to exist before the session, which keeps using the driver's own clock. In the
    // class the clock is declared ahead of the session and so is destroyed after it.
    std::unique_ptr<Driver> driver(new Driver(start));
    driver->m_session = GameSession::open({.options = setup.options,
                                           .assetFolder = setup.assetFolder,
                                           .clock = driver->m_clock,
                                           .openSoundDevice = false,
                                           .serverSeed = kServerSeed},
                                          error);
    if (!driver->m_session)
        return nullptr;
    return driver;
}

Driver::Driver(std::int64_t wallTime) : m_clock(wallTime) {}

// Defined here because `GameSession` is only forward declared in the header, and deleting it needs
// the full type.
Driver::~Driver() = default;

void Driver::runFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        // The clock moves first, so the frame already sees the new time.
        m_clock.advance(kFrameSeconds);
        m_session->runFrame();
    }
}

void Driver::wait(double seconds) {
    // Rounds to the nearest frame: 1 second is 50 frames, while 0.005 is a quarter of a frame and
    // runs none. Rounding also keeps a quotient just under a whole number from losing a frame.
    runFrames(std::llround(seconds / kFrameSeconds));
}

void Driver::down(engine::Vec2 point) {
    engine::input().touchDown(point);
    runFrames(1);
}

void Driver::move(engine::Vec2 point) {
    engine::input().touchMove(point);
    runFrames(1);
}

void Driver::up(engine::Vec2 point) {
    engine::input().touchUp(point);
    runFrames(1);
}

// Takes two frames, 0.04 seconds, so the game gets a frame with the finger down before it is
// lifted.
void Driver::tap(engine::Vec2 point) {
    down(point);
    up(point);
}

bool Driver::shot(const std::string& path) {
    return engine::stage().savePng(path);
}

Json::Value Driver::run(std::string_view command) {
    CommandWords words(command);
    try {
        // Only `CommandError` becomes an answer; any other exception leaves `run`.
        return carryOut(words);
    } catch (const CommandError& error) {
        Json::Value answer(Json::objectValue);
        answer["error"] = error.what();
        return answer;
    }
}

std::string Driver::runLine(std::string_view command) {
    return compactJson(run(command));
}

Json::Value Driver::carryOut(CommandWords& arguments) {
    const std::string_view verb = arguments.verb();
    // Taken before any argument is read, so it holds everything after the verb, inner spaces
    // included. That is how `type` and `shot` accept texts and paths with spaces.
    const std::string_view rest = arguments.rest();
    if (verb == "wait") {
        const double seconds = arguments.number("SECONDS");
        arguments.expectEnd();
        if (seconds < 0 || seconds > kLongestWait)
            throw CommandError("wait takes 0 to 86400 seconds");
        wait(seconds);
    } else if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
        const double x = arguments.number("X");
        const double y = arguments.number("Y");
        arguments.expectEnd();
        const engine::Vec2 point{x, y};
        if (verb == "down")
            down(point);
        else if (verb == "move")
            move(point);
        else if (verb == "up")
            up(point);
        else
            tap(point);
    } else if (verb == "type") {
        if (rest.empty())
            throw CommandError("type needs a text");
        // No frame runs here, nor for `backspace`, `event` or `clock`; a `wait` has to follow
        // before the game's next frame.
        engine::input().insertText(std::string(rest));
    } else if (verb == "backspace") {
        arguments.expectEnd();
        engine::input().deleteBackward();
    } else if (verb == "shake") {
        arguments.expectEnd();
        for (int i = 0; i < kShakeSamples; ++i) {
            // A shaken phone swings on every axis, gravity's included.
            const double swing = i % 2 == 0 ? kShakeStrength : -kShakeStrength;
            // Even samples give x 1.5 and z -0.25, odd ones x -1.5 and z -1.75. Each is held for
            // one frame, so a shake takes 0.08 seconds.
            engine::input().accelerate({.x = swing, .y = 0, .z = -1 + swing / 2});
            runFrames(1);
        }
    } else if (verb == "event") {
        const long long code = arguments.integer("CODE");
        // Checked while still a `long long`, as the cast below would otherwise change the code
        // silently.
        if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max())
            throw CommandError("CODE is too large");
        // Here the text is what remains after the code was taken, and it may be empty.
        JNIProxy::platformCallBack(std::string(arguments.rest()), static_cast<int>(code));
    } else if (verb == "clock") {
        const long long seconds = arguments.integer("SECONDS");
        arguments.expectEnd();
        if (seconds < 0)
            throw CommandError("clock only moves forward");
        m_clock.skipWallTime(seconds);
    } else if (verb == "shot") {
        if (!rest.ends_with(".png"))
            throw CommandError("shot needs a FILE.png");
        if (!shot(std::string(rest)))
            throw CommandError("cannot write " + std::string(rest));
    } else if (verb == "dump") {
        arguments.expectEnd();
        // Returns the dump itself, without the `ok` member of the other answers.
        return dump();
    } else {
        throw CommandError(verb.empty() ? "empty command" : "unknown command: " + std::string(verb));
    }
    return okAnswer();
}

std::string compactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // An empty indentation puts the whole value on one line, which the answer-per-line exchange
    // depends on.
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    // Enough for the tenths of a point that the dump gives.
    builder["precision"] = 10;
    // With the writer's default of 17 digits, 12.3 would come out as 12.300000000000001.
    return Json::writeString(builder, value);
}

} // namespace hosts
