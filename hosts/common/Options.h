#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hosts {

/// What the desktop program and `drive` are started with.
struct HostOptions {
    std::string dataDir;
    /// Empty: the local server, inside the process.
    std::string configServer;
    std::string account = "player";
    engine::Size size{640, 960};
    bool verbose = false;
    /// Seconds since 1970 at the start of a `drive` run.
    std::optional<std::int64_t> clock;
};

/// What the command line asks for: options to run with, or a text to print and the code to leave with.
struct ParsedOptions {
    std::optional<HostOptions> options;
    std::string message;
    int exitCode = 0;
};

/// Where the options are read: only `drive` takes `--clock`; the two folders come from the environment.
struct ParseContext {
    std::string program;
    bool withClock = false;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

ParseContext contextFromEnvironment(std::string program, bool withClock);
ParsedOptions parseOptions(const ParseContext& context, const std::vector<std::string>& arguments);

/// The XDG data folder of the game; empty when neither of the two variables is set.
std::string defaultDataDir(const ParseContext& context);

} // namespace hosts
