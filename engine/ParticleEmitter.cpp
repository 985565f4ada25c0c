/*
 * Simulates and draws particles. Each `update` ages and moves the existing ones, removes those
 * whose life is over and only then emits, so freed places can be filled in the same frame. `draw`
 * blends size and colour by the share of life spent and adds a quad for each particle with a
 * positive life. All variation comes from the shared random stream.
 */
#include "engine/ParticleEmitter.h"

#include "engine/DrawList.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Tint = ParticleEmitter::Tint;

// Evenly spread: a mean of 10 with a variance of 2 gives values from 8 to 12.
float drawFrom(ParticleEmitter::Spread<float> spread) {
    return spread.mean + spread.variance * static_cast<float>(2 * randomUnit() - 1);
}

Tint drawFrom(const ParticleEmitter::Spread<Tint>& spread) {
    Tint tint;
    for (std::size_t i = 0; i < tint.size(); ++i)
        tint[i] = std::clamp(drawFrom(ParticleEmitter::Spread<float>{spread.mean[i], spread.variance[i]}), 0.0F, 1.0F);
    return tint;
}

} // namespace

ParticleEmitter::ParticleEmitter(const Style& style) : m_style(style) {}

bool ParticleEmitter::isEmitting() const {
    return m_style.duration == kEndless || m_age < m_style.duration;
}

ParticleEmitter::Particle ParticleEmitter::newParticle(Vec2 surfaceOrigin) const {
    const float radians = drawFrom(m_style.angle) * std::numbers::pi_v<float> / 180;
    // Braced initialisers are evaluated from left to right, so the random draws have a fixed
    // order; reordering them changes what a given seed produces.
    return {.surfaceOrigin = surfaceOrigin,
            .velocity = Vec2{std::cos(radians), std::sin(radians)} * drawFrom(m_style.speed),
            .life = drawFrom(m_style.life),
            .startSize = std::max(drawFrom(m_style.startSize), 0.0F),
            .endSize = std::max(drawFrom(m_style.endSize), 0.0F),
            .startColor = drawFrom(m_style.startColor),
            .endColor = drawFrom(m_style.endColor)};
}

void ParticleEmitter::emit(float elapsed) {
    const auto places = static_cast<float>(m_style.totalParticles - particleCount());
    // With the limit first, an infinite rate over no time at all counts as the limit too.
    m_particlesDue = std::min(places, m_particlesDue + m_style.emissionRate * elapsed);
    if (m_particlesDue < 1)
        return;
    const Vec2 origin = toSurface().origin;
    for (; m_particlesDue >= 1; --m_particlesDue)
        m_particles.push_back(newParticle(origin));
}

void ParticleEmitter::update(float elapsed) {
    for (Particle& particle : m_particles) {
        particle.age += elapsed;
        particle.velocity = particle.velocity + m_style.gravity * elapsed;
        particle.position = particle.position + particle.velocity * elapsed;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // The last emitting frame counts only in part: with a duration of 1, an age of 0.95 and 0.1
    // elapsed, it emits for 0.05 seconds. Hence `m_age` must grow only afterwards.
    if (isEmitting())
        emit(m_style.duration == kEndless ? elapsed : std::min(elapsed, m_style.duration - m_age));
    else if (m_particles.empty() && m_style.removesItself)
        removeFromParent();
    m_age += elapsed;
}

void ParticleEmitter::draw(DrawList& list, const Transform& toSurface) const {
    if (!m_picture)
        return;
    Quad quad = DrawList::quadOf(*this, m_picture, toSurface);
    quad.additive = m_style.additive;
    for (const Particle& particle : m_particles) {
        // A spread may yield a life of 0 or less, and such a particle stays until the next
        // `update`; skipping it avoids the division below.
        if (particle.life <= 0)
            continue;
        const float t = particle.age / particle.life;
        const auto channel = [&](std::size_t i) {
            return static_cast<std::uint8_t>(kOpaque * (particle.startColor[i] * (1 - t) + particle.endColor[i] * t));
        };
        const float size = particle.startSize * (1 - t) + particle.endSize * t;
        quad.size = {size, size};
        quad.toSurface = toSurface.movedBy(particle.position - quad.size.centre());
        // Swaps the emitter's present origin for the one at the throw: thrown at x = 100 with the
        // emitter now at 150, the quad shifts by -50. Rotation and scale remain the emitter's
        // present ones.
        quad.toSurface.origin = quad.toSurface.origin + particle.surfaceOrigin - toSurface.origin;
        quad.color = {channel(0), channel(1), channel(2)};
        quad.opacity = channel(3);
        list.add(quad);
    }
}

} // namespace engine
