#pragma once

#include "engine/Node.h"
#include "engine/Pictures.h"

#include <array>

namespace engine {

/// Throws out particles that fall under gravity while their size and colour change. Once thrown out, a particle
/// no longer follows the emitter's position.
class ParticleEmitter : public Node {
public:
    static constexpr float kEndless = -1;

    /// Red, green, blue and alpha, each 0 to 1.
    using Tint = std::array<float, 4>;

    /// Each particle draws a value within `variance` either side of `mean`.
    template <class T>
    struct Spread {
        T mean{};
        T variance{};
    };

    struct Style {
        int totalParticles = 0;
        /// Seconds of emitting, or `kEndless`.
        float duration = kEndless;
        /// Particles a second; infinity fills every free place at once.
        float emissionRate = 0;
        Vec2 gravity;
        Spread<float> speed;
        /// Degrees, anticlockwise from the right.
        Spread<float> angle;
        Spread<float> life;
        Spread<float> startSize;
        Spread<float> endSize;
        Spread<Tint> startColor;
        Spread<Tint> endColor;
        bool additive = false;
        bool removesItself = false;
    };

    explicit ParticleEmitter(const Style& style);

    const Style& style() const { return m_style; }
    void setPicture(Picture picture) { m_picture = std::move(picture); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

protected:
    void onEnter() override { scheduleUpdate(); }
    void update(float elapsed) override;
    void draw(DrawList& list, const Transform& toSurface) const override;

private:
    struct Particle {
        /// From where the emitter stood on the surface when it threw the particle out.
        Vec2 position;
        /// Where the emitter stood then: a particle stays where it was thrown when the emitter moves on.
        Vec2 surfaceOrigin;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        Tint startColor{};
        Tint endColor{};
    };

    bool isEmitting() const;
    void emit(float elapsed);
    Particle newParticle(Vec2 surfaceOrigin) const;

    Style m_style;
    Picture m_picture;
    std::vector<Particle> m_particles;
    float m_age = 0;
    float m_particlesDue = 0;
};

} // namespace engine
