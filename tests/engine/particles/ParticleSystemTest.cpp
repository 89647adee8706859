#include "support/EngineTest.h"

namespace {

using namespace engine;

using ParticleSystemTest = EngineTest;

// Particles move only when looked at; they must end up where stepping them every frame would have put them,
// gravity changes included, and in whichever order they were born.
TEST_F(ParticleSystemTest, ParticlesLookedAtLateAreWhereEveryFrameWouldHavePutThem) {
    const Ref<ParticleSystem> system = Build(R"(
ParticleSystem: {speed: 3, direction: 0, arc: 0, lifetime: 10, drag: 0.5, gravity: 2, spin: 30})")
                                           ->GetComponent<ParticleSystem>();
    system->Emit(1);
    // Every draw is fixed, so a later particle starts just as this one does.
    const Particle born = system->Particles()[0];
    Particle expected = born;
    const auto step = [&](Particle& particle, float seconds, float gravity) {
        particle.velocity = particle.velocity * std::exp(-0.5f * seconds) - Vec2(0, gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    };
    constexpr float kFrame = playtest::Simulation::kFrameSeconds;
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        step(expected, kFrame, 2);
    }
    system->gravity = -1;
    system->Emit(1);
    Particle younger = born;
    // Beyond the most steps kept back.
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
        step(expected, kFrame, -1);
        step(younger, kFrame, -1);
    }

    const std::span<Particle> particles = system->Particles();
    ASSERT_EQ(particles.size(), 2u);
    for (const auto& [got, wanted] : {std::pair(particles[0], expected), std::pair(particles[1], younger)}) {
        EXPECT_EQ(got.position, wanted.position);
        EXPECT_EQ(got.velocity, wanted.velocity);
        EXPECT_EQ(got.rotation, wanted.rotation);
    }
}

}  // namespace

namespace {

using namespace engine;

// Idle systems and tweens leave the animation step; playing them again must bring them back.
TEST_F(ParticleSystemTest, AnIdleSystemOrTweenAnimatesAgainWhenPlayed) {
    const Ref<Object> object = Build(R"(
ParticleSystem: {lifetime: 0.2}
Tween: {property: Rotation, from: [0, 0], to: [90, 0], duration: 0.2})");
    const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>();
    const Ref<Tween> tween = object->GetComponent<Tween>();
    Wait(0.5);
    ASSERT_FALSE(tween->IsPlaying());
    ASSERT_FALSE(system->IsPlaying());

    object->SetLocalRotation(0);
    tween->Play();
    system->Emit(3);
    Wait(0.1);
    EXPECT_GT(object->LocalRotation(), 0);
    EXPECT_EQ(system->Particles().size(), 3u);
    Wait(0.2);
    EXPECT_EQ(object->LocalRotation(), 90);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
