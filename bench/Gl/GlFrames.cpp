// The frames of the game's heaviest scenes drawn with OpenGL ES into an EGL surface, each against a bare loop that
// hands the GL the same quads, prepared beforehand, in the same run.
#include "bench/Scenes/Scenes.h"

#include "engine/DrawList.h"
#include "engine/Stage.h"
#include "engine/gl/GlRenderer.h"
#include "tests/engine/gl/EglSurface.h"

#include <GLES/gl.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The drawing of a frame may cost this many times the bare loop.
constexpr double kLimit = 1.25;
constexpr int kBlockFrames = 25;
constexpr int kBlocks = 8;
constexpr int kWarmUpFrames = 10;

using Clock = std::chrono::steady_clock;
using Vertex = engine::GlRenderer::Vertex;
using Run = engine::GlRenderer::Run;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/// The least that drawing the quads asks of the GL: the state, the cleared surface, and a call for each run of
/// one texture and one blending, from vertices made beforehand.
void drawBare(engine::PixelRect viewport, const std::vector<Vertex>& vertices, const std::vector<Run>& runs) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, static_cast<float>(viewport.w), static_cast<float>(viewport.h), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const auto* base = reinterpret_cast<const std::byte*>(vertices.data());
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, x));
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, u));
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + offsetof(Vertex, color));
    for (const Run& run : runs) {
        if (run.texture == 0) {
            glDisable(GL_TEXTURE_2D);
        } else {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, run.texture);
        }
        if (run.blend == Run::Blend::None) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, run.blend == Run::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

struct Measured {
    std::string name;
    double drawSeconds = 0;
    double bareSeconds = 0;
    double ratio = 0;
    int quads = 0;
    int frames = 0;
};

/// Times the drawing of the scene's frames, each followed by the bare loop with the quads that it drew. Both wait
/// for the GL to finish.
Measured measure(BenchScene& scene, engine::GlRenderer& gl, int blocks) {
    engine::DrawList list;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    scene.enter();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        scene.prepare();
        scene.frame();
        engine::stage().collect(list);
        gl.draw(list);
    }
    Measured measured{.name = scene.name()};
    std::vector<double> ratios;
    for (int block = 0; block < blocks; ++block) {
        double drawn = 0;
        double bare = 0;
        for (int frame = 0; frame < kBlockFrames; ++frame) {
            scene.prepare();
            scene.frame();
            engine::stage().collect(list);
            glFinish();
            const Clock::time_point drawStart = Clock::now();
            gl.draw(list);
            glFinish();
            drawn += secondsSince(drawStart);
            gl.plan(list, vertices, runs);
            engine::PixelRect viewport = gl.viewport();
            viewport.y = static_cast<int>(gl.output().height) - viewport.y - viewport.h;
            const Clock::time_point bareStart = Clock::now();
            drawBare(viewport, vertices, runs);
            glFinish();
            bare += secondsSince(bareStart);
            measured.quads += static_cast<int>(vertices.size() / 6);
        }
        ratios.push_back(drawn / bare);
        measured.drawSeconds += drawn;
        measured.bareSeconds += bare;
        measured.frames += kBlockFrames;
    }
    scene.leave();
    measured.ratio = median(ratios);
    return measured;
}

} // namespace

int main(int argc, char** argv) {
    // One short block of each scene shows that the scenes are drawn, and asserts nothing.
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    Veteran veteran(500);
    const engine::Size size = engine::stage().surfaceSize();
    EglSurface surface(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!surface.error().empty()) {
        std::fprintf(stderr, "no GL surface: %s\n", surface.error().c_str());
        return 1;
    }
    engine::GlRenderer gl;
    gl.startSurface(size);
    engine::stage().setRenderer(&gl);
    std::vector<Measured> results;
    for (const auto& scene : benchScenes(veteran))
        results.push_back(measure(*scene, gl, smoke ? 1 : kBlocks));
    engine::stage().setRenderer(nullptr);

    int failures = 0;
    double drawSeconds = 0;
    double bareSeconds = 0;
    std::printf("%-28s %12s %12s %8s %7s\n", "scene", "drawn (ms)", "bare (ms)", "quads", "ratio");
    for (const Measured& result : results) {
        const bool within = result.ratio <= kLimit;
        failures += within ? 0 : 1;
        drawSeconds += result.drawSeconds;
        bareSeconds += result.bareSeconds;
        std::printf("%-28s %12.3f %12.3f %8d %7.3f %s\n", result.name.c_str(), result.drawSeconds / result.frames * 1e3,
                    result.bareSeconds / result.frames * 1e3, result.quads / result.frames, result.ratio,
                    within ? "ok" : "OVER");
    }
    std::printf(
        "a frame drawn with the GL / the bare loop of its quads: %.3f overall, at most %.2f in each scene: %s\n",
        drawSeconds / bareSeconds, kLimit,
        smoke           ? "not judged"
        : failures == 0 ? "ok"
                        : "OVER");
    if (smoke)
        return 0;
    return failures == 0 ? 0 : 1;
}
