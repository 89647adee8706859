#pragma once

#include "game/Prelude.h"
#include "game/base/ui/ScorePosition.h"

namespace game {

// Plays a particle system on demand: all at once, one particle at a time or by a timetable, and at
// positions that are queued for the next step.
class ParticleStarter : public Component {
public:
    struct DelayedBurst {
        // Below -0.1 there is no wait.
        float delay = -1;
        int emit = 1;

        static constexpr void Describe(auto& d) { FIELDS(d, delay, emit); }
    };

    void Burst() { Burst(burstAmount); }
    // A negative amount is as many as the system can hold. A timetable ignores the amount.
    void Burst(int amount);
    void Burst(Vec2 position) { bursts.push_back(position); }
    void Burst(const Ref<CircleCollider>& hit) { Burst(*hit); }
    void Burst(const Component& component) { Burst(component.GetObject().Position()); }
    void Burst(const ScorePosition& score) { Burst(score.position); }
    bool HasEmitArray() const { return !emitBursts.empty(); }

    Color StartColor() const { return particleSystem->startColor; }
    void SetStartColor(Color value) { particleSystem->startColor = value; }
    const std::vector<Color>& StartGradient() const { return particleSystem->colorChoices; }
    void SetStartGradient(std::vector<Color> value) { particleSystem->colorChoices = std::move(value); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, particleSystem);
        FIELDS(d, justPlay, burstAmount, betweenDelay, emitBursts);
        OPERATION(d, "Burst", &ParticleStarter::BurstFromEvent<int>);
        OPERATION(d, "Burst", &ParticleStarter::BurstFromEvent<Vec2>);
        OPERATION(d, "Burst", &ParticleStarter::BurstFromEvent<Ref<CircleCollider>>);
        OPERATION(d, "Burst", &ParticleStarter::BurstFromEvent<ScorePosition>);
        OPERATION(d, "Burst", static_cast<void (ParticleStarter::*)()>(&ParticleStarter::Burst));
        OPERATIONS(d, SetStartColor);
    }

private:
    void OnUpdate() override;
    Task Run(int amount);
    template <class T>
    void BurstFromEvent(const T& value) {
        Burst(value);
    }

    Ref<ParticleSystem> particleSystem;
    // A queued position plays the system instead of emitting a burst.
    bool justPlay = true;
    int burstAmount = 10;
    // Above -1, the seconds between single particles.
    float betweenDelay = -1;
    std::vector<DelayedBurst> emitBursts;
    std::vector<Vec2> bursts;
};

}  // namespace game
