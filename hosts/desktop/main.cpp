/*
 * Starts the game in a desktop window: it reads the options, prepares the data folder, opens the
 * window and then the session, and hands the frame loop to the window. Each step that fails ends
 * the program with one line on stderr and exit code 1, before the later steps have begun.
 */
#include "hosts/common/DataFolder.h"
#include "hosts/common/Environment.h"
#include "hosts/common/HostLog.h"
#include "hosts/common/Session.h"
#include "hosts/desktop/TouchTrace.h"

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Window.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kProgram = "stonegenerals";

int fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = hosts::parseOptions(hosts::contextFromEnvironment(kProgram, false), {argv + 1, argv + argc});
    if (!parsed.options) {
        // No options with exit code 0 means the message is itself the answer that was asked for,
        // so it goes to stdout; otherwise it is an error.
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const hosts::HostOptions& options = *parsed.options;
    hosts::configureLog(options.verbose);

    if (const std::string why = hosts::prepareDataFolder(options.dataDir); !why.empty())
        return fail(why);
    // The window comes next: without a display there is nothing to start the servers for. Asking the system's
    // libraries to look for one when none is named only adds their own complaints.
    if (!hosts::environmentVariable("DISPLAY") && !hosts::environmentVariable("WAYLAND_DISPLAY") &&
        !hosts::environmentVariable("SDL_VIDEODRIVER"))
        return fail("no display to open a window on: DISPLAY is not set");
    // Declared before the session, so it is destroyed after it; the clock below outlives the
    // session in the same way, as `SessionSetup` demands.
    std::unique_ptr<engine::Window> window;
    try {
        window = std::make_unique<engine::Window>("Stone Generals", options.size);
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }

    const engine::SystemClock clock;
    std::string error;
    const auto session = hosts::GameSession::open(
        {.options = options, .assetFolder = hosts::assetFolderBesideProgram(), .clock = clock, .openSoundDevice = true},
        error);
    if (!session)
        return fail(error);
    // Asked only after the session has opened, since that is where the sound device is requested.
    // A missing device is a warning and does not stop the game.
    if (const auto& noDevice = engine::audio().noDevice())
        LOG_LINE(Warning, hosts::kHostTag, "no sound device, so the game plays in silence: %s", noDevice->c_str());
    hosts::traceTouches();
    window->run(session->application(), [&session] { session->runFrame(); });
    return 0;
}
