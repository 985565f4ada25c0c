#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files;

/// One music track and any number of effects. Without a sound device it keeps its books and stays silent.
class Audio {
public:
    Audio(Files& assets, bool openDevice);
    ~Audio();

    void preloadMusic(const std::string& name);
    void playMusic(const std::string& name, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    /// 0 to 1.
    void setMusicVolume(float volume);

    void preloadEffect(const std::string& name);
    /// A looping effect plays until `stopAllEffects`.
    void playEffect(const std::string& name, bool loop = false);
    void stopAllEffects();
    /// The looping effects that play now.
    const std::vector<std::string>& loopingEffects() const { return m_looping; }
    /// 0 to 1.
    void setEffectsVolume(float volume);

    /// The track that can be heard now.
    std::optional<std::string> playingMusic() const;
    /// The effects played since the last call; only the latest few hundred are kept.
    std::vector<std::string> takePlayedEffects();

    /// Why the device that was asked for could not be opened; nothing when it is open or was not asked for. The
    /// host tells the player: the sound libraries are kept quiet while the device is looked for.
    const std::optional<std::string>& noDevice() const { return m_noDevice; }

private:
    class Device;

    bool exists(const std::string& name);

    Files& m_assets;
    std::unique_ptr<Device> m_device;
    std::optional<std::string> m_music;
    bool m_musicPaused = false;
    std::vector<std::string> m_played;
    std::vector<std::string> m_looping;
    std::optional<std::string> m_noDevice;
};

/// The running engine's sound.
Audio& audio();

} // namespace engine
