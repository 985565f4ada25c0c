#include "engine/Audio.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>

#include <unistd.h>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr std::size_t kPlayedEffectsKept = 512;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

} // namespace

/// The open mixer and the sounds decoded for it.
class Audio::Device {
public:
    static std::unique_ptr<Device> open(Files& assets) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
                return std::make_unique<Device>(assets);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        LOG_LINE(Info, "engine", "no sound device: %s", SDL_GetError());
        return nullptr;
    }

    explicit Device(Files& assets) : m_assets(assets) { Mix_AllocateChannels(kEffectChannels); }

    ~Device() {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        m_tracks.clear();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Music* track(const std::string& name) { return load(m_tracks, name, Mix_LoadMUS, Mix_FreeMusic); }

    Mix_Chunk* effect(const std::string& name) {
        const auto decode = [](const char* path) { return Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1); };
        return load(m_effects, name, decode, Mix_FreeChunk);
    }

private:
    template <class Sound>
    using Cache = std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>>;

    template <class Sound>
    Sound* load(Cache<Sound>& cache, const std::string& name, auto decode, void (*release)(Sound*)) {
        auto entry = cache.find(name);
        if (entry == cache.end())
            entry = cache.try_emplace(name, decode(m_assets.assetPath(name).c_str()), release).first;
        if (!entry->second)
            m_assets.reportMissing(name);
        return entry->second.get();
    }

    Files& m_assets;
    Cache<Mix_Music> m_tracks;
    Cache<Mix_Chunk> m_effects;
};

Audio::Audio(Files& assets, bool openDevice)
    : m_assets(assets), m_device(openDevice ? Device::open(assets) : nullptr) {}

Audio::~Audio() = default;

bool Audio::exists(const std::string& name) {
    if (access(m_assets.assetPath(name).c_str(), R_OK) == 0)
        return true;
    m_assets.reportMissing(name);
    return false;
}

void Audio::preloadMusic(const std::string& name) {
    if (exists(name) && m_device)
        m_device->track(name);
}

void Audio::playMusic(const std::string& name, bool loop) {
    stopMusic();
    if (!exists(name))
        return;
    Mix_Music* track = m_device ? m_device->track(name) : nullptr;
    // A track that the device cannot decode is never heard; it has been reported.
    if (m_device && !track)
        return;
    m_music = name;
    if (track)
        Mix_PlayMusic(track, loop ? -1 : 1);
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_device)
        Mix_PauseMusic();
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_device)
        Mix_ResumeMusic();
}

void Audio::stopMusic() {
    m_music.reset();
    if (m_device)
        Mix_HaltMusic();
    resumeMusic();
}

void Audio::setMusicVolume(float volume) {
    if (m_device)
        Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::preloadEffect(const std::string& name) {
    if (exists(name) && m_device)
        m_device->effect(name);
}

void Audio::playEffect(const std::string& name, bool loop) {
    if (!exists(name))
        return;
    if (m_played.size() == kPlayedEffectsKept)
        m_played.erase(m_played.begin());
    m_played.push_back(name);
    if (Mix_Chunk* effect = m_device ? m_device->effect(name) : nullptr)
        Mix_PlayChannel(-1, effect, loop ? -1 : 0);
}

void Audio::stopAllEffects() {
    if (m_device)
        Mix_HaltChannel(-1);
}

void Audio::setEffectsVolume(float volume) {
    if (m_device)
        Mix_Volume(-1, mixerVolume(volume));
}

std::optional<std::string> Audio::playingMusic() const {
    // A track played once falls silent at its end.
    if (m_musicPaused || (m_device && !Mix_PlayingMusic()))
        return std::nullopt;
    return m_music;
}

std::vector<std::string> Audio::takePlayedEffects() {
    return std::exchange(m_played, {});
}

} // namespace engine
