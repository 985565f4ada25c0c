#include "bench/Scenes/BareFrame.h"
#include "bench/Scenes/Scenes.h"

#include "engine/Blit.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A whole frame of the game may cost this many times the bare drawing of its quads.
constexpr double kLimit = 1.25;
constexpr int kBlockFrames = 25;
constexpr int kBlocks = 8;
constexpr int kWarmUpFrames = 10;
constexpr std::size_t kJudgedScenes = 4;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

struct Measured {
    std::string name;
    double gameSeconds = 0;
    double bareSeconds = 0;
    double ratio = 0;
    int quads = 0;
    int frames = 0;

    double frameMilliseconds() const { return gameSeconds / frames * 1e3; }
};

/// Times frames of the scene, each followed by the bare drawing of the quads that it drew.
Measured measure(BenchScene& scene, engine::OffscreenRenderer& output, int blocks) {
    static int shots = 0;
    engine::DrawList list;
    std::vector<engine::Blit> blits;
    const auto wholeFrame = [&] {
        scene.frame();
        engine::stage().collect(list);
        output.draw(list);
    };
    scene.enter();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        scene.prepare();
        wholeFrame();
    }
    Measured measured{.name = scene.name()};
    std::vector<double> ratios;
    for (int block = 0; block < blocks; ++block) {
        double game = 0;
        double bare = 0;
        for (int frame = 0; frame < kBlockFrames; ++frame) {
            scene.prepare();
            const Clock::time_point gameStart = Clock::now();
            wholeFrame();
            game += secondsSince(gameStart);
            output.renderer().plan(list, blits);
            const Clock::time_point bareStart = Clock::now();
            drawBare(output.renderer().handle(), blits);
            bare += secondsSince(bareStart);
            measured.quads += static_cast<int>(blits.size());
        }
        ratios.push_back(game / bare);
        measured.gameSeconds += game;
        measured.bareSeconds += bare;
        measured.frames += kBlockFrames;
    }
    // A picture of the scene's last frame into the folder that SCENE_SHOTS names, if it names one.
    if (const char* folder = std::getenv("SCENE_SHOTS"))
        output.savePng(std::string(folder) + "/" + std::to_string(++shots) + ".png");
    scene.leave();
    measured.ratio = median(ratios);
    return measured;
}

} // namespace

int main(int argc, char** argv) {
    // One short block of each scene shows that the scenes are reached, and asserts nothing.
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    Veteran veteran(500);
    engine::OffscreenRenderer output(engine::stage().surfaceSize());
    engine::stage().setRenderer(&output.renderer());
    std::vector<Measured> results;
    for (const auto& scene : benchScenes(veteran))
        results.push_back(measure(*scene, output, smoke ? 1 : kBlocks));
    engine::stage().setRenderer(nullptr);

    // The limit holds in the heaviest scenes, where the drawing is the largest part of the frame to keep up with.
    std::vector<double> costs;
    costs.reserve(results.size());
    for (const Measured& result : results)
        costs.push_back(result.frameMilliseconds());
    std::sort(costs.begin(), costs.end(), std::greater<>());
    const double judgedFrom = costs[std::min(costs.size(), kJudgedScenes) - 1];
    int failures = 0;
    std::printf("%-28s %12s %12s %8s %7s\n", "scene", "frame (ms)", "bare (ms)", "quads", "ratio");
    for (const Measured& result : results) {
        const bool judged = result.frameMilliseconds() >= judgedFrom;
        const bool within = result.ratio <= kLimit;
        failures += judged && !within ? 1 : 0;
        const char* verdict = !judged ? "(not among the heaviest)" : within ? "ok" : "OVER";
        std::printf("%-28s %12.3f %12.3f %8d %7.3f %s\n", result.name.c_str(), result.frameMilliseconds(),
                    result.bareSeconds / result.frames * 1e3, result.quads / result.frames, result.ratio, verdict);
    }
    std::printf("a whole frame / the bare drawing of its quads, in the %zu heaviest scenes: at most %.2f: %s\n",
                kJudgedScenes, kLimit,
                smoke           ? "not judged"
                : failures == 0 ? "ok"
                                : "OVER");
    if (smoke)
        return 0;
    return failures == 0 ? 0 : 1;
}
