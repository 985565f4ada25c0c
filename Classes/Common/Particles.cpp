/*
 * Builds two ready-made particle emitters, a short burst and an endless sparkle, centred on the
 * window. Both start from a common style and then set their own timing, sizes and colours, with
 * lengths scaled by one factor that depends on the window width.
 */
#include "Common/Particles.h"

#include "engine/Stage.h"

#include <cstdlib>
#include <limits>

using namespace engine;

namespace {

constexpr float kDesignWidth = 640;

/// Sizes, speeds and gravity double on a window that is not the design's width.
float sizeFactor() {
    // Any width other than exactly 640 doubles the values: a speed of 60 becomes 120 at 1280 and
    // also at 750.
    return stage().surfaceSize().width == kDesignWidth ? 1.0F : 2.0F;
}

// Multiplies in double and narrows once, at the end.
float timesFactor(double value, float k) {
    return static_cast<float>(value * k);
}

ParticleEmitter::Style commonStyle(int particles, float k) {
    ParticleEmitter::Style style;
    style.totalParticles = particles;
    style.gravity = {timesFactor(1.15, k), timesFactor(1.58, k)};
    style.angle = {360, 360};
    style.additive = true;
    return style;
}

Ref<ParticleEmitter> centred(const ParticleEmitter::Style& style) {
    auto emitter = make<ParticleEmitter>(style);
    const Size window = stage().surfaceSize();
    emitter->setPosition({window.width / 2, window.height / 2});
    return emitter;
}

} // namespace

Ref<ParticleEmitter> ParticleVictoryStar::node() {
    constexpr int kParticles = 400;
    const float k = sizeFactor();
    ParticleEmitter::Style style = commonStyle(kParticles, k);
    style.duration = 0.1F;
    style.speed = {60 * k, 0};
    style.life = {0.4F, 0.5F};
    style.startSize = {4 * k, 10 * k};
    style.endSize = {15 * k, 0};
    // 400 / 0.4 gives 1000 particles a second, so the burst of 0.1 s emits about 100 and stays
    // well below its 400 places.
    style.emissionRate = static_cast<float>(kParticles) / style.life.mean;
    // One colour for the whole burst, from the system's generator.
    const auto channel = [] { return static_cast<float>(std::rand() / 2147483648.0); };
    style.startColor = {{channel(), channel(), channel(), 1}, {0, 0, 0, 0}};
    style.endColor = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    style.removesItself = true;
    return centred(style);
}

Ref<ParticleEmitter> ParticleStar::node() {
    constexpr int kParticles = 50;
    const float k = sizeFactor();
    ParticleEmitter::Style style = commonStyle(kParticles, k);
    // This emitter has no end and is not told to remove itself, so its owner has to take it down.
    style.duration = ParticleEmitter::kEndless;
    style.speed = {257 * k, timesFactor(59.21, k)};
    style.life = {0, 1.118F};
    style.startSize = {5 * k, 38 * k};
    style.endSize = {14 * k, 0};
    // With no mean life the rate is unbounded: every free place is filled at once.
    style.emissionRate = std::numeric_limits<float>::infinity();
    style.startColor = {{0.89F, 0.56F, 0.36F, 1.0F}, {0.62F, 1.0F, 0.42F, 0.5F}};
    style.endColor = {{0, 0, 0, 0}, {0.62F, 0.66F, 0.66F, 0}};
    return centred(style);
}
