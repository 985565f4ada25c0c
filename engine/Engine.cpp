#include "engine/Engine.h"

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Input.h"
#include "engine/Pictures.h"
#include "engine/Settings.h"
#include "engine/Stage.h"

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

Engine::Services* running = nullptr;

} // namespace

Engine::Engine(const Config& config) : m_services(std::make_unique<Services>(config)) {
    running = m_services.get();
}

Engine::~Engine() {
    m_services.reset();
    running = nullptr;
}

bool Engine::isRunning() {
    return running != nullptr;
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

Pictures& pictures() {
    return running->pictures;
}

Fonts& fonts() {
    return running->fonts;
}

Input& input() {
    return running->input;
}

Stage& stage() {
    return running->stage;
}

} // namespace engine
