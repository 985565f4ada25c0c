/*
 * Keeps the process's one game behind a file-level pointer and drives it from the renderer's
 * calls. surfaceCreated builds it through start, or for a later surface renews pictures and GL
 * state; renderFrame then runs the stage, draws what it collected and drops the game once the
 * stage has ended. All of this state belongs to the drawing thread except the atomic finish flag,
 * which other threads may set. Without a GL context or without pixels frames are skipped, and the
 * reason is logged once until drawing resumes.
 */
#include "hosts/jni/JniGame.h"

#include "hosts/jni/JavaBridge.h"

#include "hosts/common/DataFolder.h"
#include "hosts/common/Environment.h"
#include "hosts/common/HostLog.h"
#include "hosts/common/Options.h"
#include "hosts/common/ServerLink.h"

#include "Main/AppDelegate.h"

#include "engine/Clock.h"
#include "engine/DrawList.h"
#include "engine/Drawer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "engine/gl/GlRenderer.h"

#include <atomic>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <utility>

namespace jni {
namespace {

std::unique_ptr<JniGame> game;
// Set by requestFinish and taken by renderFrame. A request made while there is no game stays set
// until a game's first frame takes it.
std::atomic<bool> finishRequested = false;
/// A surface without pixels came before the game could start; the game starts with the next one that has some.
bool awaitingSurface = false;
/// Why frames are being skipped, once it has been logged; empty while they are drawn.
std::string skipping;

bool verboseLog() {
    // Only the variable's presence counts: a value of 0 turns the verbose log on as well.
    return hosts::environmentVariable("STONEGENERALS_VERBOSE").has_value();
}

/// Logs why frames are skipped once, until they are drawn again.
void skipFrames(const std::string& why) {
    // exchange stores the new reason and returns the old one, so a reason repeated frame after
    // frame is logged once, while a change from one reason to another is logged again.
    if (std::exchange(skipping, why) != why)
        LOG_LINE(Warning, hosts::kHostTag, "%s", why.c_str());
}

void resumeFrames() {
    if (!std::exchange(skipping, "").empty())
        LOG_LINE(Debug, hosts::kHostTag, "frames are drawn again");
}

// Shared by surfaceCreated and renderFrame: skipFrames compares texts, so the same wording keeps
// the two from logging the same state twice.
const char* const kNoContext = "no GL context is current on the drawing thread: frames are skipped until one is";

/// The built assets lie beside the library's folder, as they lie beside the programs'.
std::string assetFolder() {
    if (auto folder = hosts::environmentVariable("STONEGENERALS_ASSETS"))
        return *folder;
    // dladdr finds the file that holds this very function, which is the library itself and not the
    // Java process's program.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&assetFolder), &info) == 0 || !info.dli_fname)
        return "assets";
    // Two steps up from the file: /app/lib/libgame.so gives /app/lib, then /app, and so
    // /app/assets.
    return (std::filesystem::path(info.dli_fname).parent_path().parent_path() / "assets").string();
}

hosts::HostOptions optionsFromEnvironment(engine::Size surface) {
    hosts::HostOptions options;
    options.size = surface;
    options.verbose = verboseLog();
    options.configServer = hosts::environmentVariable("STONEGENERALS_CONFIG_SERVER").value_or("");
    options.dataDir = hosts::environmentVariable("STONEGENERALS_DATA_DIR")
                          .value_or(hosts::defaultDataDir(hosts::contextFromEnvironment("stonegenerals", false)));
    return options;
}

} // namespace

// Members are destroyed in reverse order, so the clock comes first: the server's callback and the
// engine's configuration both refer to it and must go before it.
struct JniGame::Parts {
    engine::SystemClock clock;
    std::unique_ptr<hosts::ServerLink> server;
    std::unique_ptr<engine::Engine> engine;
    JavaBridge bridge;
    std::unique_ptr<AppDelegate> application;
    engine::GlRenderer screen;
    engine::DrawList frame;

    // The application goes before the engine it runs on, and the bridge is taken out of the proxy
    // only after both, so calls they make while shutting down still find it. The bridge object
    // itself outlives this body.
    ~Parts() {
        application.reset();
        engine.reset();
        JNIProxy::install(nullptr);
    }
};

JniGame* JniGame::running() {
    // Still null while start runs, because the pointer is set only after start has returned.
    return game.get();
}

// Defined here because the unique_ptr needs the complete Parts to delete it, and the header only
// declares it.
JniGame::~JniGame() = default;

// Builds the game step by step. On failure it returns null with the reason in error, and the local
// pointer takes down whatever was built so far.
std::unique_ptr<JniGame> JniGame::start(engine::Size surface, std::string& error) {
    const hosts::HostOptions options = optionsFromEnvironment(surface);
    hosts::configureLog(options.verbose);
    // An empty message means success.
    if (error = hosts::prepareDataFolder(options.dataDir); !error.empty())
        return nullptr;

    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<JniGame> started(new JniGame);
    started->m_surface = surface;
    started->m_parts = std::make_unique<Parts>();
    Parts& parts = *started->m_parts;
    // The callback holds a reference to the Parts, which live on the heap: moving the JniGame
    // pointer out of this function does not move them.
    parts.server = hosts::connectServer(options, hosts::secretsFromEnvironment(),
                                        {.clock = [&parts] { return parts.clock.wallTime(); }}, error);
    if (!parts.server)
        return nullptr;
    setServerSettings(parts.server->settings);
    parts.engine = std::make_unique<engine::Engine>(engine::Engine::Config{.assetFolder = assetFolder(),
                                                                           .writableFolder = options.dataDir,
                                                                           .clock = parts.clock,
                                                                           .openSoundDevice = false,
                                                                           .surfaceSize = surface});
    // Screen, renderer and bridge are in place before the application is created, so that onLaunch
    // can already use them.
    parts.screen.startSurface(surface);
    engine::stage().setRenderer(&parts.screen);
    JNIProxy::install(&parts.bridge);
    parts.application = std::make_unique<AppDelegate>();
    if (!parts.application->onLaunch()) {
        error = "the game could not start";
        return nullptr;
    }
    return started;
}

void JniGame::surfaceCreated(int width, int height) {
    // start sets up the log too, but the messages below may come before it has run.
    if (!game)
        hosts::configureLog(verboseLog());
    if (width <= 0 || height <= 0) {
        skipFrames("the surface is " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels: frames are skipped until a surface has some");
        // Leaves the output without pixels, which makes renderFrame skip until a later surface
        // sets a size again.
        if (game)
            game->m_parts->screen.resize({});
        else
            awaitingSurface = true;
        return;
    }
    // Only a notice: the surface is still set up below, and renderFrame checks the context again
    // for each frame.
    if (!engine::GlRenderer::currentContext())
        skipFrames(kNoContext);
    if (game) {
        // Textures belong to the GL context, and a new surface may come with a new one, so the
        // pictures are made again. The game keeps its first size; toSurface and the fit bridge the
        // difference.
        engine::pictures().reloadAll();
        game->m_parts->screen.startSurface({width, height});
        return;
    }
    awaitingSurface = false;
    LOG_LINE(Debug, "main", "screen width:%d,height:%d", width, height);
    std::string error;
    // When this fails the game stays null and awaitingSurface is false, so the next renderFrame
    // tells the app to stop.
    game = start({width, height}, error);
    if (!game)
        LOG_LINE(Error, hosts::kHostTag, "%s", error.c_str());
}

engine::Vec2 JniGame::toSurface(float x, float y) const {
    // Undoes the fit: subtracts the viewport's offset, divides by the density and flips the
    // vertical axis. With a viewport at 0,0, a density of 2 and a game height of 960, pixel (200,
    // 100) becomes (100, 910). Without pixels there is nothing to fit, and only the flip is done.
    const engine::Size output = m_parts->screen.output();
    if (!(output.width >= 1 && output.height >= 1))
        return {x, m_surface.height - y};
    const engine::Fit fit = engine::fitOf(output, m_surface);
    const engine::PixelRect& shown = fit.viewport;
    return {(x - static_cast<float>(shown.x)) / fit.density,
            m_surface.height - (y - static_cast<float>(shown.y)) / fit.density};
}

void JniGame::requestFinish() {
    finishRequested = true;
}

void JniGame::enterBackground() {
    if (game)
        game->m_parts->application->onEnterBackground();
}

void JniGame::enterForeground() {
    if (game)
        game->m_parts->application->onEnterForeground();
}

bool JniGame::renderFrame() {
    if (!game)
        return awaitingSurface;
    Parts& parts = *game->m_parts;
    engine::Stage& stage = engine::stage();
    // Reads and clears the request in one step, so it ends one game only.
    if (finishRequested.exchange(false))
        stage.end();
    // A stage that has just been ended skips the context and size checks, so a finish goes through
    // even while nothing can be drawn.
    if (!stage.hasEnded()) {
        if (!engine::GlRenderer::currentContext()) {
            skipFrames(kNoContext);
            // True means keep calling: a skipped frame is not the end.
            return true;
        }
        const engine::Size output = parts.screen.output();
        if (!(output.width >= 1 && output.height >= 1))
            return true;
        stage.runFrame();
    }
    if (stage.hasEnded()) {
        // Destroys the Parts that the local reference names, so nothing may use it after this.
        game.reset();
        return false;
    }
    stage.collect(parts.frame);
    // Only a frame that was really drawn clears the skip reason.
    if (parts.screen.draw(parts.frame))
        resumeFrames();
    return true;
}

} // namespace jni
