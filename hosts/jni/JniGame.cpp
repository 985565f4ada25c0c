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
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

#include <atomic>
#include <dlfcn.h>
#include <filesystem>

namespace jni {
namespace {

std::unique_ptr<JniGame> game;
std::atomic<bool> finishRequested = false;

/// The built assets lie beside the library's folder, as they lie beside the programs'.
std::string assetFolder() {
    if (auto folder = hosts::environmentVariable("STONEGENERALS_ASSETS"))
        return *folder;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&assetFolder), &info) == 0 || !info.dli_fname)
        return "assets";
    return (std::filesystem::path(info.dli_fname).parent_path().parent_path() / "assets").string();
}

hosts::HostOptions optionsFromEnvironment(engine::Size surface) {
    hosts::HostOptions options;
    options.size = surface;
    options.verbose = hosts::environmentVariable("STONEGENERALS_VERBOSE").has_value();
    options.configServer = hosts::environmentVariable("STONEGENERALS_CONFIG_SERVER").value_or("");
    options.dataDir = hosts::environmentVariable("STONEGENERALS_DATA_DIR")
                          .value_or(hosts::defaultDataDir(hosts::contextFromEnvironment("stonegenerals", false)));
    return options;
}

} // namespace

struct JniGame::Parts {
    engine::SystemClock clock;
    std::unique_ptr<hosts::ServerLink> server;
    std::unique_ptr<engine::Engine> engine;
    JavaBridge bridge;
    std::unique_ptr<AppDelegate> application;
    std::unique_ptr<engine::OffscreenRenderer> screen;
    engine::DrawList frame;

    ~Parts() {
        application.reset();
        engine.reset();
        JNIProxy::install(nullptr);
    }
};

JniGame* JniGame::running() {
    return game.get();
}

JniGame::~JniGame() = default;

std::unique_ptr<JniGame> JniGame::start(engine::Size surface, std::string& error) {
    const hosts::HostOptions options = optionsFromEnvironment(surface);
    hosts::configureLog(options.verbose);
    if (error = hosts::prepareDataFolder(options.dataDir); !error.empty())
        return nullptr;

    std::unique_ptr<JniGame> started(new JniGame);
    started->m_surface = surface;
    started->m_parts = std::make_unique<Parts>();
    Parts& parts = *started->m_parts;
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
    parts.screen = std::make_unique<engine::OffscreenRenderer>(surface);
    engine::stage().setRenderer(&parts.screen->renderer());
    JNIProxy::install(&parts.bridge);
    parts.application = std::make_unique<AppDelegate>();
    if (!parts.application->onLaunch()) {
        error = "the game could not start";
        return nullptr;
    }
    return started;
}

void JniGame::surfaceCreated(int width, int height) {
    if (game) {
        engine::pictures().reloadAll();
        game->m_parts->screen->renderer().reloadTextures();
        return;
    }
    LOG_LINE(Debug, "main", "screen width:%d,height:%d", width, height);
    std::string error;
    game = start({width, height}, error);
    if (!game)
        LOG_LINE(Error, hosts::kHostTag, "%s", error.c_str());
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
        return false;
    Parts& parts = *game->m_parts;
    engine::Stage& stage = engine::stage();
    if (finishRequested.exchange(false))
        stage.end();
    stage.runFrame();
    if (stage.hasEnded()) {
        game.reset();
        return false;
    }
    stage.collect(parts.frame);
    parts.screen->draw(parts.frame);
    return true;
}

} // namespace jni
