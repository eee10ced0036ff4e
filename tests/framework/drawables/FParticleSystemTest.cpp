/*
 * Steps particle systems through chosen frame times and reads the particles back as quads. The
 * tests cover a particle's life from delay to end, what a full pool does with a newcomer, and the
 * direction of rotation.
 */
#include "framework/particles/FParticleSystem.h"

#include "framework/core/VexloException.h"
#include "tests/framework/drawables/DrawableTest.h"

using FParticleSystemTest = DrawableTest;

TEST_F(FParticleSystemTest, AParticleWaitsThenFallsShrinksAndGoes) {
    auto* system = Vexlo::stage->AddNew<FParticleSystem>(2);
    system->accelY = -16;
    // Particles take their colour from their own definition, so they must still show.
    system->SetAlpha(0);
    RunFrames();
    FParticleDefinition particle(box);
    particle.delay = 0.5f;
    particle.endScale = 0;
    particle.endColor = {1, 0, 1, 0};
    system->AddParticle(particle);
    EXPECT_TRUE(DrawnRects().empty());

    RunFrames(3, 0.25f);
    // The frame that ends the delay already counts, so two steps of 0.25 s are lived. The speed
    // changes before the position: -4 and -8 move it by -1 and -2, to a centre of -3. At scale 0.5
    // the bottom is -3 - 8 = -11.
    EXPECT_EQ(DrawnRects(), (Rects{{-8, -11, 16, 16}}));
    EXPECT_EQ(DrawnVertices().back().color, (platform::Rgba{255, 128, 255, 128}));
    RunFrames(2, 0.25f);
    EXPECT_TRUE(DrawnRects().empty());
    EXPECT_EQ(system->liveParticleCount(), 0);
}

TEST_F(FParticleSystemTest, AFullPoolOverwritesTheOldestOrDrops) {
    auto* system = Vexlo::stage->AddNew<FParticleSystem>(3);
    const auto spawn = [&](float left, float lifetime = 1) {
        FParticleDefinition particle(box);
        particle.x = left + 16;
        particle.lifetime = lifetime;
        system->AddParticle(particle);
    };
    spawn(0, 0);
    EXPECT_EQ(system->liveParticleCount(), 0);
    for (const float left : {1, 2, 3, 4})
        spawn(left);
    spawn(5, -1);
    system->shouldNewParticlesOverwriteExistingParticles = false;
    spawn(6);
    // The order is that of the pool's slots, not of age: 4 has taken the slot of 1, the oldest.
    // The particle with a negative lifetime pushed nothing out.
    EXPECT_EQ(DrawnRects(), (Rects{{3, -16, 32, 32}, {2, -16, 32, 32}, {4, -16, 32, 32}}));
    EXPECT_THROW(system->AddParticle(FParticleDefinition(Vexlo::whiteElement)), VexloException);
}

TEST_F(FParticleSystemTest, TurnsClockwise) {
    FParticleDefinition particle(box);
    particle.startRotation = particle.endRotation = 90;
    Vexlo::stage->AddNew<FParticleSystem>(1)->AddParticle(particle);
    RunFrames();
    EXPECT_NEAR(DrawnPoints()[0].x, 16, 1e-3f);
    EXPECT_NEAR(DrawnPoints()[0].y, 16, 1e-3f);
}
