/*
 * Drives the sound, file, log and particle services for real and judges them by what they report
 * afterwards: played and looping effects, missing assets, captured lines, particle counts and
 * drawn pixels. A TestEngine or Canvas comes first in the tests that need the engine, and files()
 * then finds what a test writes into engine.folder. The sound tests pick SDL's driver through
 * SDL_AUDIODRIVER, which has to be set before the Audio is constructed, because that is where the
 * device is opened.
 */
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/Stage.h"
#include "tests/engine/Canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>

using namespace engine;

namespace {

TEST(Sound, WithoutADeviceKeepsItsBooksInSilenceAndReportsMissingSounds) {
    // No such driver: opening the device fails as it does on a machine without sound.
    setenv("SDL_AUDIODRIVER", "none-at-all", 1);
    TestEngine engine;
    Audio sound(files(), true);
    unsetenv("SDL_AUDIODRIVER");
    engine.folder.path("normal.mp3");
    // Plain text passes for music here: without a device nothing is decoded, so it is enough that
    // the file exists.
    std::ofstream(engine.folder.path("normal.mp3")) << "not really music";
    std::ofstream(engine.folder.path("btnok.wav")) << "not really sound";
    sound.preloadMusic("normal.mp3");
    sound.playMusic("normal.mp3");
    EXPECT_EQ(sound.playingMusic(), "normal.mp3");
    sound.pauseMusic();
    // A paused piece does not count as playing, so the name is gone until the music is resumed.
    EXPECT_EQ(sound.playingMusic(), std::nullopt);
    sound.resumeMusic();
    // This file was never written. Asking for it still ends the piece before it, and its name
    // joins the missing assets.
    sound.playMusic("battle.mp3");
    EXPECT_EQ(sound.playingMusic(), std::nullopt);
    sound.playEffect("btnok.wav");
    sound.playEffect("missing.wav");
    sound.playEffect("btnok.wav", true);
    EXPECT_EQ(sound.loopingEffects(), std::vector<std::string>{"btnok.wav"});
    sound.setEffectsVolume(2);
    sound.stopAllEffects();
    EXPECT_TRUE(sound.loopingEffects().empty());
    // The plain and the looping start each leave an entry, while missing.wav leaves none. Stopping
    // the effects does not clear this list; taking it does, as the next line shows.
    EXPECT_EQ(sound.takePlayedEffects(), (std::vector<std::string>{"btnok.wav", "btnok.wav"}));
    EXPECT_TRUE(sound.takePlayedEffects().empty());
    EXPECT_EQ(files().missingAssets(), (std::vector<std::string>{"battle.mp3", "missing.wav"}));
}

TEST(Sound, LookingForAMissingDeviceKeepsTheSystemLibraryQuietAndPutsItsHookBack) {
    // A system sound library whose configuration names no device: opening the default one fails, as on a machine
    // without sound, and the library writes its own complaint.
    void* library = SDL_LoadObject("libasound.so.2");
    // On a machine without the library there is no complaint to provoke, so the test is skipped
    // rather than failed.
    if (!library)
        GTEST_SKIP() << "no system sound library";
    // Found by name at run time, so the test needs neither the library's headers nor linking to
    // it. The cast has to match the C signature: handle to fill in, device name, stream direction,
    // open mode.
    const auto openDevice =
        reinterpret_cast<int (*)(void**, const char*, int, int)>(SDL_LoadFunction(library, "snd_pcm_open"));
    ASSERT_TRUE(openDevice);
    TestEngine engine;
    std::ofstream(engine.folder.path("sound.conf")) << "";
    // The path points at an empty configuration inside the test's folder, which hides the
    // machine's own devices. It stays set until the direct call further down, which must fail for
    // the same reason.
    setenv("ALSA_CONFIG_PATH", engine.folder.path("sound.conf").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);

    testing::internal::CaptureStderr();
    std::optional<std::string> noDevice;
    {
        // The inner scope destroys the Audio before the captured text is read, so anything written
        // while closing counts too. The reason is copied out because it is needed after that.
        Audio sound(files(), true);
        noDevice = sound.noDevice();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(noDevice.has_value() && !noDevice->empty()) << "the reason is kept for the player";

    // Past the search, the library's complaints are its own again.
    testing::internal::CaptureStderr();
    void* device = nullptr;
    // The two zeros ask for playback in blocking mode. A negative result is the library's way of
    // reporting an error.
    EXPECT_LT(openDevice(&device, "default", 0, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CONFIG_PATH");
    // The function pointer is dead once the library is unloaded, so this follows the last call
    // through it.
    SDL_UnloadObject(library);
}

TEST(Files, NamesThatWouldLeaveTheAssetFolderAreRefused) {
    TestEngine engine;
    std::ofstream(engine.folder.path("config.json")) << "{}";
    EXPECT_EQ(files().readAsset("config.json"), "{}");
    // A refused name gives an empty path here, whereas readAsset answers with no value at all.
    EXPECT_EQ(files().assetPath("../config.json"), "");
    EXPECT_EQ(files().readAsset("../etc/passwd"), std::nullopt);
    EXPECT_EQ(files().writablePath("captureImage.png"), engine.folder.path("captureImage.png"));
}

// The sink receives string views, which need not outlive the call, so a captured line owns copies
// of its text.
struct Captured {
    LogPriority priority;
    std::string tag;
    std::string message;
};

TEST(Log, LinesAtOrAboveTheThresholdReachTheSinkWithPriorityTagAndSource) {
    std::vector<Captured> lines;
    // The sink writes to a local vector by reference, so it must not be called after the test has
    // returned.
    setLog(LogPriority::Info, [&](LogPriority priority, std::string_view tag, std::string_view message) {
        lines.push_back({priority, std::string(tag), std::string(message)});
    });
    // Counts how often a log argument is evaluated. Trace lies below Info and the last error comes
    // after Silent, so only the warning runs count(): the total is 1 and its text reads "on 1".
    int evaluated = 0;
    const auto count = [&] { return ++evaluated; };
    LOG_TRACE("off %d", count());
    LOG_LINE(Warning, "GameData", "on %d", count());
    LOG_ERROR("GameData", "failed %s", "parse");
    setLog(LogPriority::Silent);
    LOG_ERROR("GameData", "silent %d", count());
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].priority, LogPriority::Warning);
    EXPECT_EQ(lines[0].tag, "GameData");
    EXPECT_EQ(lines[0].message, "on 1");
    EXPECT_EQ(lines[1].priority, LogPriority::Error);
    // LOG_ERROR puts the source position before the text, while LOG_LINE above passed its text on
    // unchanged. Only both ends are compared, so the test does not depend on the line number.
    EXPECT_TRUE(lines[1].message.starts_with("[tests/engine/ServicesTest.cpp:")) << lines[1].message;
    EXPECT_TRUE(lines[1].message.ends_with("]: failed parse"));
}

// Particles.

ParticleEmitter::Style burst() {
    // Paired numbers are a value and its variance. A rate of 1000 per second over 0.1 s throws out
    // 100 particles, well below the limit of 400, so the duration and not the limit ends the
    // burst.
    return {.totalParticles = 400,
            .duration = 0.1F,
            .emissionRate = 1000,
            .speed = {60, 0},
            .angle = {360, 360},
            .life = {0.4F, 0.5F},
            .startSize = {4, 10},
            .endSize = {15, 0},
            .startColor = {{1, 1, 1, 1}, {}},
            .additive = true,
            .removesItself = true};
}

TEST(Particles, ABurstEmitsForItsDurationAndRemovesItselfOnceItsParticlesDie) {
    Canvas c;
    auto steady = burst();
    // Without variance each particle lives exactly 0.4 s, so none dies while the burst is being
    // counted and the numbers can be exact.
    steady.life.variance = 0;
    const auto counted = c.scene().addChild(make<ParticleEmitter>(steady));
    const auto emitter = c.scene().addChild(make<ParticleEmitter>(burst()));
    c.frame();
    // 20 particles at 1000 per second correspond to a frame of 0.02 s. Six frames make 0.12 s,
    // just past the end of the emission.
    EXPECT_EQ(counted->particleCount(), 20);
    for (int i = 0; i < 5; ++i)
        c.frame();
    EXPECT_EQ(counted->particleCount(), 100);
    // A life of 0.4 s give or take 0.5 s can come out close to zero or below it, so some particles
    // are already gone and only bounds can be checked.
    EXPECT_LE(emitter->particleCount(), 100);
    EXPECT_GT(emitter->particleCount(), 50);
    // The longest life is 0.9 s, and the last particle was thrown out at 0.1 s.
    for (int i = 0; i < 46; ++i)
        c.frame();
    // By now 52 frames, or 1.04 s, have passed, which is beyond the last possible death at 1.0 s.
    // The references held here keep the emitters alive after they have left the scene.
    EXPECT_EQ(emitter->parent(), nullptr);
    EXPECT_EQ(counted->parent(), nullptr);
}

TEST(Particles, AnUnboundedRateFillsEveryFreePlaceAtOnce) {
    Canvas c;
    ParticleEmitter::Style sparkle{.totalParticles = 50,
                                   .emissionRate = std::numeric_limits<float>::infinity(),
                                   .speed = {257, 59.21F},
                                   .angle = {360, 360},
                                   .life = {0, 1.118F},
                                   .startSize = {5, 38},
                                   .endSize = {14, 0}};
    const auto emitter = c.scene().addChild(make<ParticleEmitter>(sparkle));
    c.frame();
    EXPECT_EQ(emitter->particleCount(), 50);
    // Lives reach from below zero to 1.118 s, so particles keep dying during these frames. The
    // count stays at 50 only if their places are filled again within the same frame.
    for (int i = 0; i < 20; ++i) {
        c.frame();
        EXPECT_EQ(emitter->particleCount(), 50);
    }
}

TEST(Particles, ThrownParticlesStayWhereTheyWereWhenTheEmitterMoves) {
    Canvas c;
    c.addPicture("dot.png", 4, 4, kWhite);
    auto style = burst();
    // With no speed, a long life and unchanging size and colour, a particle stays a white square
    // where it was thrown out, so one pixel is enough to find it.
    style.speed = {};
    style.life = {10, 0};
    style.startSize = style.endSize = {8, 0};
    style.endColor = style.startColor;
    const auto emitter = c.scene().addChild(make<ParticleEmitter>(style));
    emitter->setPicture(pictures().file("dot.png"));
    emitter->setPosition({100, 100});
    // This frame throws out particles at the first position. Only drawing follows the move, so
    // nothing new appears at the second one.
    c.frame();
    emitter->setPosition({300, 100});
    c.draw();
    EXPECT_EQ(c.at(100, 100), kWhite);
    EXPECT_EQ(c.at(300, 100), kBlack);
}

} // namespace

namespace {

// One second of silence, as a sound file.
std::string silentWave() {
    // Each sample is one byte on one channel, so this number is the sample rate, the bytes per
    // second and the length of the data all at once.
    constexpr std::uint32_t kRate = 8000;
    std::string bytes;
    // Writes a number lowest byte first, as the format demands: 8000 is 0x1F40, so four bytes of
    // it become 40 1F 00 00.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    bytes += "RIFF";
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples, 8036 in all.
    put(36 + kRate, 4);
    bytes += "WAVEfmt ";
    // The format chunk has 16 bytes: plain PCM, one channel, samples per second, bytes per second,
    // bytes per sample frame and bits per sample.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate, 4);
    put(1, 2);
    put(8, 2);
    bytes += "data";
    put(kRate, 4);
    // Samples of 8 bits are unsigned, so silence is the middle value 0x80 and not zero.
    return bytes + std::string(kRate, '\x80');
}

TEST(Sound, WithADeviceACorruptSoundIsReportedByNameAndNeverHeard) {
    // A device that plays into nothing, but decodes like a real one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestEngine engine;
    Audio sound(files(), true);
    unsetenv("SDL_AUDIODRIVER");
    std::ofstream(engine.folder.path("broken.wav")) << "RIFF, but nothing after it";
    std::ofstream(engine.folder.path("broken.mp3")) << "not music";
    std::ofstream(engine.folder.path("normal.wav")) << silentWave();
    sound.playMusic("normal.wav");
    EXPECT_EQ(sound.playingMusic(), "normal.wav");
    sound.playEffect("normal.wav");
    sound.playEffect("broken.wav");
    // The music that fails to decode still ends normal.wav, so nothing is playing afterwards.
    sound.playMusic("broken.mp3");
    EXPECT_EQ(sound.playingMusic(), std::nullopt);
    sound.setMusicVolume(0.5F);
    sound.stopMusic();
    // With a device the content matters: files that exist but cannot be decoded are listed like
    // absent ones, in the order they failed. The broken effect still counts as played below.
    EXPECT_EQ(files().missingAssets(), (std::vector<std::string>{"broken.wav", "broken.mp3"}));
    EXPECT_EQ(sound.takePlayedEffects(), (std::vector<std::string>{"normal.wav", "broken.wav"}));
}

} // namespace
