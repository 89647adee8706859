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

namespace {

using namespace engine;

void ExpectSameParticles(ParticleSystem& got, ParticleSystem& wanted, std::string_view when) {
    const std::span<Particle> gotParticles = got.Particles();
    const std::span<Particle> wantedParticles = wanted.Particles();
    ASSERT_EQ(gotParticles.size(), wantedParticles.size()) << when;
    for (std::size_t i = 0; i < gotParticles.size(); ++i) {
        EXPECT_EQ(gotParticles[i].position, wantedParticles[i].position) << when << ", particle " << i;
        EXPECT_EQ(gotParticles[i].velocity, wantedParticles[i].velocity) << when << ", particle " << i;
        EXPECT_EQ(gotParticles[i].rotation, wantedParticles[i].rotation) << when << ", particle " << i;
        EXPECT_EQ(gotParticles[i].remainingLifetime, wantedParticles[i].remainingLifetime)
            << when << ", particle " << i;
    }
}

// A system that nobody looks at settles its particles' ages and motion late. Next to a twin that is looked at every
// frame it must agree on each particle, on the frame each one dies, on the room left under the cap while dead ones
// are still unsettled, and on a burst after a long rest, through changes of pace and of gravity.
TEST_F(ParticleSystemTest, ASystemLookedAtLateAgreesWithOneLookedAtEveryFrame) {
    constexpr float kFrame = playtest::Simulation::kFrameSeconds;
    const auto make = [&] {
        return Build(R"(
position: [1.5, -2]
ParticleSystem: {speed: 3, direction: 30, arc: 0, drag: 0.7, gravity: 2, spin: 45, maxParticles: 6, rate: 30})")
            ->GetComponent<ParticleSystem>();
    };
    const Ref<ParticleSystem> watched = make();
    const Ref<ParticleSystem> unwatched = make();
    const auto both = [&](auto&& act) {
        act(*watched);
        act(*unwatched);
    };
    // The emitters wander, so that a particle set out late from where its emitter has gone since would show.
    int wandered = 0;
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            const float step = static_cast<float>(++wandered % 97);
            both([&](ParticleSystem& system) {
                system.GetObject().SetPosition({1.5f + 0.03f * step, -2 - 0.01f * step});
                system.GetObject().SetRotation(3 * step);
            });
            Frame();
            watched->Particles();
        }
    };

    // Lives of whole frames end where subtracting frame by frame says, which the sum of the frames can miss.
    const std::array kLives{1, 7, 30, 31, 100};
    for (const int frames : kLives)
        both([&](ParticleSystem& system) {
            system.lifetime = {static_cast<float>(frames) * kFrame, static_cast<float>(frames) * kFrame};
            system.Emit(1);
        });
    for (int frame = 1; frame <= 110; ++frame) {
        frames(1);
        std::size_t alive = 0;
        for (const int lived : kLives) {
            float left = static_cast<float>(lived) * kFrame;
            for (int i = 0; i < frame && left > 0; ++i) left -= kFrame;
            alive += left > 0;
        }
        ASSERT_EQ(watched->Particles().size(), alive) << "frame " << frame;
        ASSERT_EQ(unwatched->IsPlaying(), alive > 0) << "frame " << frame;
    }

    // A steady stream that the cap holds back, at several paces, standing still included.
    both([](ParticleSystem& system) {
        system.lifetime = {0.25f, 0.25f};
        system.duration = 4;
        system.Play();
    });
    for (const float pace : {1.0f, 2.0f, 0.0f, 0.5f, 1.0f}) {
        Time::SetScale(pace);
        frames(40);
    }
    ExpectSameParticles(*unwatched, *watched, "after the stream");
    // Killed by a script, a particle goes at the next step and holds its place under the cap until then.
    both([](ParticleSystem& system) { system.Particles()[0].remainingLifetime = -1; });
    frames(1);
    ExpectSameParticles(*unwatched, *watched, "after a kill");
    both([](ParticleSystem& system) {
        system.Stop();
        for (Particle& particle : system.Particles()) particle.remainingLifetime = -1;
    });
    EXPECT_TRUE(unwatched->IsPlaying());
    frames(1);
    EXPECT_FALSE(unwatched->IsPlaying());

    // A stream that outlasts the steps kept back, at one pace and then at a pace that changes every frame: the steps
    // that every living particle has taken are forgotten, and nothing has to move.
    both([](ParticleSystem& system) {
        system.lifetime = {0.25f, 0.25f};
        system.loop = true;
        system.Play();
    });
    // Looked at a few frames after the log was cut short, while particles born before the cut still live.
    frames(605);
    ExpectSameParticles(*unwatched, *watched, "after a long stream");
    for (int frame = 0; frame < 125; ++frame) {
        Time::SetScale(frame % 2 == 0 ? 1.0f : 0.5f);
        frames(1);
    }
    Time::SetScale(1);
    ExpectSameParticles(*unwatched, *watched, "after a stream of changing pace");
    both([](ParticleSystem& system) {
        system.loop = false;
        system.Stop();
    });
    frames(30);
    ASSERT_FALSE(unwatched->IsPlaying());

    // Longer than the steps kept back, with gravity turning on the way.
    both([](ParticleSystem& system) {
        system.lifetime = {20, 20};
        system.Emit(2);
    });
    frames(300);
    both([](ParticleSystem& system) { system.gravity = -1; });
    frames(600);
    ExpectSameParticles(*unwatched, *watched, "after a long flight");

    // A burst after a long rest starts afresh.
    frames(900);
    ASSERT_FALSE(unwatched->IsPlaying());
    both([](ParticleSystem& system) {
        system.burst = 3;
        system.rate = 0;
        system.duration = 0.5f;
        system.lifetime = {0.6f, 0.6f};
        system.Play();
    });
    frames(20);
    ExpectSameParticles(*unwatched, *watched, "after a burst");
    frames(30);
    EXPECT_FALSE(unwatched->IsPlaying());
    EXPECT_FALSE(watched->IsPlaying());
}

}  // namespace
