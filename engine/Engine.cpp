#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Settings.h"

namespace engine {

struct Engine::Services {
    explicit Services(const Config& config)
        : clock(config.clock), files(config.assetFolder, config.writableFolder),
          settings(files.writablePath("settings.txt")), audio(files, config.openSoundDevice) {}

    const Clock& clock;
    Files files;
    Settings settings;
    Audio audio;
};

namespace {

Engine::Services* running = nullptr;

} // namespace

Engine::Engine(const Config& config) : m_services(std::make_unique<Services>(config)) {
    running = m_services.get();
}

Engine::~Engine() {
    running = nullptr;
}

const Clock& engineClock() {
    return running->clock;
}

Files& files() {
    return running->files;
}

Settings& settings() {
    return running->settings;
}

Audio& audio() {
    return running->audio;
}

} // namespace engine
