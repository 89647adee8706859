/*
 * Emits bursts through a task that can wait between particles, and serves queued positions at the
 * next update. A timetable takes precedence over single emission, which takes precedence over
 * emitting all at once.
 */
#include "game/ui/widgets/particles/ParticleStarter.h"

namespace game {

REGISTER(ParticleStarter);

void ParticleStarter::Burst(int amount) {
    StartTask(Run(amount < 0 ? particleSystem->maxParticles : amount));
}

Task ParticleStarter::Run(int amount) {
    constexpr float kShortestWait = -0.1f;
    if (HasEmitArray()) {
        for (const DelayedBurst& burst : emitBursts) {
            // Delays add up: entries of 0.5 and 1 emit after 0.5 and 1.5 seconds.
            if (burst.delay >= kShortestWait) co_await Seconds{burst.delay};
            particleSystem->Emit(burst.emit);
        }
    } else if (betweenDelay > -1) {
        for (int i = 0; i < amount; ++i) {
            particleSystem->Emit(1);
            co_await Seconds{betweenDelay};
        }
    } else {
        particleSystem->Emit(amount);
    }
}

void ParticleStarter::OnUpdate() {
    for (const Vec2 position : bursts) {
        particleSystem->GetObject().SetPosition(position);
        if (justPlay)
            particleSystem->Play();
        else
            Burst();
    }
    bursts.clear();
}

}  // namespace game
