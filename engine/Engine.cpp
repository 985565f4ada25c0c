#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Input.h"
#include "engine/Pictures.h"
#include "engine/Settings.h"
#include "engine/Stage.h"

#include <atomic>
#include <mutex>

namespace engine {

struct Engine::Services {
    explicit Services(const Config& config)
        : clock(config.clock), files(config.assetFolder, config.writableFolder),
          settings(files.writablePath("settings.txt")), audio(files, config.openSoundDevice), pictures(files),
          fonts(files), stage(config.clock, config.surfaceSize) {}

    const Clock& clock;
    Files files;
    Settings settings;
    Audio audio;
    Pictures pictures;
    Fonts fonts;
    Input input;
    // Last, so that nodes leaving the scene at the end still find the other services.
    Stage stage;
};

namespace {

std::atomic<Engine::Services*> running = nullptr;

/// Other threads use the engine only while it is open, and the engine closes before its services end.
std::mutex lifetime;
bool open = false;

} // namespace

Engine::Engine(const Config& config) : m_services(std::make_unique<Services>(config)) {
    running = m_services.get();
    const std::lock_guard lock(lifetime);
    open = true;
}

Engine::~Engine() {
    {
        // Waits for the other threads' uses that have begun.
        const std::lock_guard lock(lifetime);
        open = false;
    }
    // The services stay reachable while they end, for the nodes that leave the scene last.
    m_services.reset();
    running = nullptr;
}

bool Engine::isRunning() {
    return running != nullptr;
}

bool Engine::whileRunning(const std::function<void()>& use) {
    const std::lock_guard lock(lifetime);
    if (!open)
        return false;
    use();
    return true;
}

const Clock& engineClock() {
    return running.load()->clock;
}

Files& files() {
    return running.load()->files;
}

Settings& settings() {
    return running.load()->settings;
}

Audio& audio() {
    return running.load()->audio;
}

Pictures& pictures() {
    return running.load()->pictures;
}

Fonts& fonts() {
    return running.load()->fonts;
}

Input& input() {
    return running.load()->input;
}

Stage& stage() {
    return running.load()->stage;
}

} // namespace engine
