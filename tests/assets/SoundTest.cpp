/*
 * Decodes the generated sounds through SDL_mixer and measures their level and length. The fixture
 * opens a dummy audio device before each test and closes it afterwards; decode has to run in
 * between, because the mixer converts files to the format of the open device. The measuring
 * functions then need only the plain samples.
 */
#include "AssetFiles.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

/// Mono 16-bit samples as the mixer decodes them, from -1 to 1.
class Mixer : public testing::Test {
protected:
    void SetUp() override {
        // This has to be set before SDL_Init, which chooses the audio driver; the dummy one needs
        // no sound hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<double> decode(const fs::path& path) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            return {};
        // The length is in bytes and a mono sample takes two, so 88200 bytes are 44100 samples,
        // one second.
        std::vector<double> samples(chunk->alen / 2);
        const auto* values = reinterpret_cast<const Sint16*>(chunk->abuf);
        // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = values[i] / 32768.0;
        Mix_FreeChunk(chunk);
        return samples;
    }
};

/// The root mean square of the loudest tenth of a second.
double loudness(const std::vector<double>& samples) {
    constexpr std::size_t kWindow = kRate / 10;
    double loudest = 0;
    // Windows of 4410 samples start at 0, 2205, 4410 and so on; the overlap keeps a loud moment
    // from being split between two windows and missed.
    for (std::size_t start = 0; start < samples.size(); start += kWindow / 2) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(samples.size(), start + kWindow); ++i)
            sum += samples[i] * samples[i];
        // The divisor is the full window even where the samples run out, so a very short sound
        // measures quieter: a steady 0.4 that fills a quarter of the window gives 0.2.
        loudest = std::max(loudest, std::sqrt(sum / kWindow));
    }
    return loudest;
}

double peak(const std::vector<double>& samples) {
    double highest = 0;
    for (const double sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

TEST_F(Mixer, EveryEffectDecodesAtAnEvenLoudnessWithoutClipping) {
    int effects = 0;
    for (const auto& entry : fs::directory_iterator(assets::folder())) {
        if (entry.path().extension() != ".wav")
            continue;
        const std::vector<double> samples = decode(entry.path());
        ASSERT_FALSE(samples.empty()) << entry.path() << ": " << Mix_GetError();
        EXPECT_LT(peak(samples), 0.95) << entry.path();
        // Short clicks may stay quieter; nothing is louder than the rest.
        EXPECT_GT(loudness(samples), 0.08) << entry.path();
        EXPECT_LT(loudness(samples), 0.3) << entry.path();
        ++effects;
    }
    EXPECT_GE(effects, 30);
}

// A tune loops after whole bars only when the decoder drops the encoder's delay and padding, which the tag names.
TEST_F(Mixer, TunesDecodeToWholeBarsAtAQuieterLevel) {
    struct Tune {
        const char* name;
        double beatsPerMinute;
    };
    constexpr int kBeats = 32;
    for (const Tune tune : {Tune{"normal.mp3", 84}, Tune{"battle.mp3", 138}, Tune{"bossbattle.mp3", 108}}) {
        const fs::path path = assets::folder() / tune.name;
        const std::string bytes = assets::read(path);
        ASSERT_GT(bytes.size(), 1000u) << tune.name;
        EXPECT_NE(bytes.substr(0, 1000).find("LAME"), std::string::npos) << tune.name;
        const std::vector<double> samples = decode(path);
        ASSERT_FALSE(samples.empty()) << tune.name << ": " << Mix_GetError();
        const double seconds = static_cast<double>(samples.size()) / kRate;
        // At 84 beats a minute, 32 beats last about 22.857 seconds. The tolerance is some 220
        // samples, less than one MP3 frame of 1152, so a single frame of leftover padding fails.
        EXPECT_NEAR(seconds, kBeats * 60 / tune.beatsPerMinute, 0.005) << tune.name;
        EXPECT_LT(peak(samples), 0.99) << tune.name;
        EXPECT_LT(loudness(samples), 0.25) << tune.name;
        EXPECT_GT(loudness(samples), 0.05) << tune.name;
    }
}

} // namespace
