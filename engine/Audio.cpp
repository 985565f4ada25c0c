#include "engine/Audio.h"

#include "engine/Files.h"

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

// The mixer and the many decoders that it links are loaded only for a sound device, so that a game without one
// starts without them.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

/// The mixer's functions that the game calls, found in the library once it is loaded.
struct Mixer {
    /// Null, with the reason in SDL's error, when the library or one of its functions is missing.
    static std::unique_ptr<Mixer> load() {
        void* library = SDL_LoadObject(kMixerLibrary);
        if (!library)
            return nullptr;
        auto mixer = std::make_unique<Mixer>();
        mixer->library = library;
        const bool found =
            find(library, "Mix_OpenAudio", mixer->openAudio) && find(library, "Mix_CloseAudio", mixer->closeAudio) &&
            find(library, "Mix_Quit", mixer->quit) && find(library, "Mix_AllocateChannels", mixer->allocateChannels) &&
            find(library, "Mix_LoadMUS", mixer->loadMusic) && find(library, "Mix_FreeMusic", mixer->freeMusic) &&
            find(library, "Mix_LoadWAV_RW", mixer->loadEffect) && find(library, "Mix_FreeChunk", mixer->freeEffect) &&
            find(library, "Mix_PlayMusic", mixer->playMusic) && find(library, "Mix_PauseMusic", mixer->pauseMusic) &&
            find(library, "Mix_ResumeMusic", mixer->resumeMusic) && find(library, "Mix_HaltMusic", mixer->haltMusic) &&
            find(library, "Mix_PlayingMusic", mixer->playingMusic) &&
            find(library, "Mix_VolumeMusic", mixer->musicVolume) &&
            find(library, "Mix_PlayChannelTimed", mixer->playChannel) &&
            find(library, "Mix_HaltChannel", mixer->haltChannel) && find(library, "Mix_Volume", mixer->volume);
        return found ? std::move(mixer) : nullptr;
    }

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() { SDL_UnloadObject(library); }

    void* library = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_LoadMUS) loadMusic = nullptr;
    decltype(&::Mix_FreeMusic) freeMusic = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadEffect = nullptr;
    decltype(&::Mix_FreeChunk) freeEffect = nullptr;
    decltype(&::Mix_PlayMusic) playMusic = nullptr;
    decltype(&::Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&::Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&::Mix_HaltMusic) haltMusic = nullptr;
    decltype(&::Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&::Mix_VolumeMusic) musicVolume = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;

private:
    template <class Function>
    static bool find(void* library, const char* name, Function& function) {
        function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
        return function != nullptr;
    }
};

// The system's sound library, which writes its own complaints to standard error through a hook of its own.
constexpr const char* kSystemSoundLibrary = "libasound.so.2";

using SystemSoundComplaint = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                      ...);

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// While it lives, the system's sound library below the mixer keeps its complaints to itself: looking for a device
/// that is not there makes it write several lines, and the host says so in one of its own. The hook is put back as
/// it was.
class QuietSoundLibraries {
public:
    QuietSoundLibraries() : m_library(SDL_LoadObject(kSystemSoundLibrary)) {
        if (!m_library)
            return;
        m_setHook =
            reinterpret_cast<int (*)(SystemSoundComplaint)>(SDL_LoadFunction(m_library, "snd_lib_error_set_handler"));
        // The hook itself, to put back what was there.
        const auto* hook = static_cast<SystemSoundComplaint*>(SDL_LoadFunction(m_library, "snd_lib_error"));
        if (!m_setHook || !hook) {
            m_setHook = nullptr;
            return;
        }
        m_previous = *hook;
        m_setHook(&ignoreComplaint);
    }

    ~QuietSoundLibraries() {
        if (m_setHook)
            m_setHook(m_previous);
        if (m_library)
            SDL_UnloadObject(m_library);
    }

    QuietSoundLibraries(const QuietSoundLibraries&) = delete;
    QuietSoundLibraries& operator=(const QuietSoundLibraries&) = delete;

private:
    void* m_library;
    int (*m_setHook)(SystemSoundComplaint) = nullptr;
    SystemSoundComplaint m_previous = nullptr;
};

} // namespace

/// The open mixer and the sounds decoded for it.
class Audio::Device {
public:
    /// Null, with the reason in `whyNot`, when there is no device to open.
    static std::unique_ptr<Device> open(Files& assets, std::string& whyNot) {
        const QuietSoundLibraries quiet;
        std::unique_ptr<Mixer> mixer = Mixer::load();
        if (mixer && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (mixer->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
                return std::make_unique<Device>(assets, std::move(mixer));
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        whyNot = SDL_GetError();
        return nullptr;
    }

    Device(Files& assets, std::unique_ptr<Mixer> mixer) : m_assets(assets), m_mixer(std::move(mixer)) {
        m_mixer->allocateChannels(kEffectChannels);
    }

    ~Device() {
        m_mixer->haltMusic();
        m_mixer->haltChannel(-1);
        m_tracks.clear();
        m_effects.clear();
        m_mixer->closeAudio();
        m_mixer->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const Mixer& mixer() const { return *m_mixer; }

    Mix_Music* track(const std::string& name) { return load(m_tracks, name, m_mixer->loadMusic, m_mixer->freeMusic); }

    Mix_Chunk* effect(const std::string& name) {
        const auto decode = [this](const char* path) { return m_mixer->loadEffect(SDL_RWFromFile(path, "rb"), 1); };
        return load(m_effects, name, decode, m_mixer->freeEffect);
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
    // Before the caches, so that it is unloaded after the sounds are freed.
    std::unique_ptr<Mixer> m_mixer;
    Cache<Mix_Music> m_tracks;
    Cache<Mix_Chunk> m_effects;
};

Audio::Audio(Files& assets, bool openDevice) : m_assets(assets) {
    if (openDevice) {
        std::string whyNot;
        m_device = Device::open(assets, whyNot);
        if (!m_device)
            m_noDevice = std::move(whyNot);
    }
}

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
        m_device->mixer().playMusic(track, loop ? -1 : 1);
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    if (m_device)
        m_device->mixer().pauseMusic();
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    if (m_device)
        m_device->mixer().resumeMusic();
}

void Audio::stopMusic() {
    m_music.reset();
    if (m_device)
        m_device->mixer().haltMusic();
    resumeMusic();
}

void Audio::setMusicVolume(float volume) {
    if (m_device)
        m_device->mixer().musicVolume(mixerVolume(volume));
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
    if (loop)
        m_looping.push_back(name);
    if (Mix_Chunk* effect = m_device ? m_device->effect(name) : nullptr)
        m_device->mixer().playChannel(-1, effect, loop ? -1 : 0, -1);
}

void Audio::stopAllEffects() {
    m_looping.clear();
    if (m_device)
        m_device->mixer().haltChannel(-1);
}

void Audio::setEffectsVolume(float volume) {
    if (m_device)
        m_device->mixer().volume(-1, mixerVolume(volume));
}

std::optional<std::string> Audio::playingMusic() const {
    // A track played once falls silent at its end.
    if (m_musicPaused || (m_device && !m_device->mixer().playingMusic()))
        return std::nullopt;
    return m_music;
}

std::vector<std::string> Audio::takePlayedEffects() {
    return std::exchange(m_played, {});
}

} // namespace engine
