/*
 * Builds a running game from its parts and takes them down again. The order in open matters: the
 * folder is checked first, the server settings are in place before the engine is made, and the
 * phone is installed as the bridge before the application launches. Each frame then delivers the
 * phone's events ahead of the stage's own work.
 */
#include "hosts/common/Session.h"

#include "hosts/common/DataFolder.h"
#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/ServerLink.h"

#include "Main/AppDelegate.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Stage.h"

namespace hosts {

std::unique_ptr<GameSession> GameSession::open(const SessionSetup& setup, std::string& error) {
    const HostOptions& options = setup.options;
    if (error = prepareDataFolder(options.dataDir); !error.empty())
        return nullptr;

    std::unique_ptr<GameSession> session(new GameSession);
    const engine::Clock& clock = setup.clock;
    // The lambda keeps a reference to the clock, so the clock has to outlive the local server.
    session->m_server =
        connectServer(options, secretsFromEnvironment(),
                      {.clock = [&clock] { return clock.wallTime(); }, .seed = setup.serverSeed}, error);
    if (!session->m_server)
        return nullptr;
    setServerSettings(session->m_server->settings);

    session->m_engine =
        std::make_unique<engine::Engine>(engine::Engine::Config{.assetFolder = setup.assetFolder,
                                                                .writableFolder = options.dataDir,
                                                                .clock = clock,
                                                                .openSoundDevice = setup.openSoundDevice,
                                                                .surfaceSize = options.size});
    session->m_phone = std::make_unique<PhoneStandIn>(options.size, options.account);
    // Null when a configuration server was named, and store payments then fail.
    session->m_phone->setPaymentServer(session->m_server->localServer.get());
    JNIProxy::install(session->m_phone.get());
    session->m_application = std::make_unique<AppDelegate>();
    if (!session->m_application->onLaunch()) {
        error = "the game could not start";
        return nullptr;
    }
    return session;
}

GameSession::~GameSession() {
    // The phone is missing when open gave up before making it. Otherwise it detaches while the
    // engine still runs, and stays installed until the engine is gone, so calls made during the
    // teardown still find a bridge.
    if (m_phone)
        m_phone->detach();
    m_engine.reset();
    JNIProxy::install(nullptr);
}

void GameSession::runFrame() {
    m_phone->deliverEvents();
    engine::stage().runFrame();
}

const std::string& GameSession::configServer() const {
    return m_server->settings.configServer;
}

} // namespace hosts
