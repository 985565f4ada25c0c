/*
 * Runs the two star effects in a test scene and compares their style numbers and live particle
 * counts with what is expected after a few simulated frames.
 */
#include "tests/Common/Kit.h"

#include "Common/Particles.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Particles, AVictoryBurstIsShortAndGoesAwayByItself) {
    Kit kit;
    auto burst = ParticleVictoryStar::node();
    const ParticleEmitter::Style& style = burst->style();
    EXPECT_EQ(style.totalParticles, 400);
    EXPECT_FLOAT_EQ(style.emissionRate, 1000);
    // The test surface is 640 wide, so nothing is doubled.
    EXPECT_EQ(std::tuple(style.startSize.mean, style.startSize.variance, style.endSize.mean), std::tuple(4, 10, 15));
    EXPECT_EQ(style.gravity, Vec2(1.15F, 1.58F));
    kit.scene().addChild(burst);
    kit.frames(0.1);
    EXPECT_GT(burst->particleCount(), 0);
    // Nothing here removes the burst, so a null parent after this further second shows that it
    // took itself out of the scene.
    kit.frames(1);
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST(Particles, TheSparkleFillsEveryPlaceAtOnce) {
    Kit kit;
    auto sparkle = kit.scene().addChild(ParticleStar::node());
    kit.frames(0.02);
    EXPECT_EQ(sparkle->particleCount(), 50);
    EXPECT_FLOAT_EQ(sparkle->style().speed.variance, 59.21F);
}
