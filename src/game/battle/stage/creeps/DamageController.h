#pragma once

#include "game/Prelude.h"
#include "game/core/pools/PrefabPool.h"
#include "game/core/values/BigValue.h"

namespace game {

class DamageController;

// A number that floats up from a creep for a moment: damage taken, or money earned.
class CreepDamageScript : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(DamageController& pool);
    void PushDamage(Vec2 position, const BigValue& amount, Color color);
    void PushReward(Vec2 position, const BigValue& amount);

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, tmpText);
        FIELDS(d, timeLife, animator, blendColour, addInfo, info, onTextChange);
    }

protected:
    void OnInitialize() override {}

private:
    void OnUpdate() override;
    void Push(Vec2 position, const BigValue& amount);

    float timeLife = 0.3f;
    Ref<Animator> animator;
    Color blendColour;
    // Puts `info` on a line above the damage.
    bool addInfo = false;
    std::string info;
    Ref<Text> tmpText;
    Event<std::string> onTextChange;

    Ref<DamageController> controller;
    float lifeCurrent = 0;
    std::string text;
};

// A pool of floating numbers of one look.
class DamageController : public PrefabPool<CreepDamageScript> {
public:
    // Initialised, and ready to be pushed.
    CreepDamageScript& Spawn();

protected:
    void OnInitialize() override;
};

}  // namespace game
