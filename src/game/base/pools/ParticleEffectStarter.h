#pragma once

#include "game/Prelude.h"

namespace game {

// Plays bursts of one particle system that every caller shares. Bursts queued during a frame are played in
// the starter's next step, and between bursts it is switched off and costs nothing.
template <class Info>
class ParticleEffectStarter : public Component {
public:
    void Queue(const Info& info) {
        if (!control) return;
        bursts.push_back(info);
        SetEnabled(true);
    }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, control, effectTransform);
    }

protected:
    // Places `effectTransform` and plays `control`.
    virtual void HandleBurst(const Info& info) = 0;

    void OnCreate() override {
        if (!control) return SetEnabled(false);
        control->space = SimulationSpace::World;
        control->playOnEnable = false;
        control->Stop();
        if (!effectTransform) effectTransform = &control->GetObject();
    }

    Ref<ParticleSystem> control;
    Ref<Object> effectTransform;

private:
    void OnUpdate() override {
        for (std::size_t i = 0; control && i < bursts.size(); ++i) HandleBurst(Info(bursts[i]));
        bursts.clear();
        SetEnabled(false);
    }

    std::vector<Info> bursts;
};

}  // namespace game
