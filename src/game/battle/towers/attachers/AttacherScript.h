#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/TowerType.h"
#include "game/base/values/BigValue.h"

namespace game {

class AttacherController;
class CreepScript;

// What a hit passes on to the effects it leaves.
struct EffectValues {
    // The total over all steps.
    BigValue damage;
    float dotInterval = 0;
    int dotSteps = 0;
    float splash = 0;
    float stun = 0;
    float slow = 0;
};

// A pooled effect that a bullet leaves on a creep or on the ground. This plain kind is only seen: it follows its
// creep for a moment and ends.
class AttacherScript : public GameBehaviour {
public:
    enum class AttacherType { None, STC, DOT, Slow, Splash, SplashMortar, DOTInfest, DOTPool, SlowDOT };

    virtual AttacherType attacherType() const { return AttacherType::None; }

    // Readies a fresh effect. Without a creep it stays where it is put.
    void Reset(CreepScript* creep, Vec2 position, const EffectValues& given);
    // Starts it.
    virtual void Initialize(AttacherController& pool);
    void HandleUpdate() override;
    // Ends it.
    virtual void Deactive();
    void Detach();

    HUB_PARTS(run);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, type, visualType, canDetach, timeLife, splashVisual);
    }

    TowerType type = TowerType::NONE;
    Ref<CreepScript> target;

protected:
    using GameBehaviour::Initialize;

    virtual void HandleUpdateTime();
    // Creeps are pooled, so one that has died may be back with another id.
    bool IsTargetLost() const;
    TowerType DamageType() const { return visualType != TowerType::NONE ? visualType : type; }

    Ref<AttacherController> controller;
    EffectValues values;
    float timeLife = 0.5f;
    float timeRemaining = 0.25f;

private:
    void OnUpdate() override { HandleUpdate(); }

    // The family whose damage the ticks count as, when it is not `type`.
    TowerType visualType = TowerType::NONE;
    // It outlasts its creep.
    bool canDetach = false;
    // Scaled to the radius of the splash.
    Ref<Object> splashVisual;
    int targetID = -1;
};

}  // namespace game
