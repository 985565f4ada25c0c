#pragma once

#include "engine/ParticleEmitter.h"

/// A short burst of stars over the screen, fired again and again after a victory; it removes itself.
class ParticleVictoryStar {
public:
    static engine::Ref<engine::ParticleEmitter> node();
};

/// An endless sparkle in the middle of the screen, shown after a power-up.
class ParticleStar {
public:
    static engine::Ref<engine::ParticleEmitter> node();
};
