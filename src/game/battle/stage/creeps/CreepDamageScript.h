#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/base/values/AmountTexts.h"
#include "game/base/values/BigValue.h"

namespace game {

class DamageController;

// A number that floats up from a creep for a moment: damage taken, or money earned.
class CreepDamageScript : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(DamageController& pool);
    void PushDamage(Vec2 position, const BigValue& amount, Color color);
    void PushReward(Vec2 position, const BigValue& amount);
    // A label still young enough adds further hits of its colour to its figure: on the same creep, or on one
    // close enough that the two labels would overlap.
    bool TakesMore(const void* target, Vec2 position, Color color) const;
    void Add(const BigValue& amount);
    void SetTarget(const void* hit) { target = hit; }
    // Leaves where it was pushed for `place`, arriving after `flightTime`.
    void FlyTo(Vec2 place);
    float FlightTime() const { return flightTime; }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, tmpText);
        FIELDS(d, timeLife, mergeTime, mergeReach, sideMargin, flightTime, animator, blendColour, addInfo, info,
               onTextChange);
    }

protected:
    void OnInitialize() override {}

private:
    void OnUpdate() override;
    void Push(Vec2 position, const BigValue& amount);
    void ShowTotal();

    float timeLife = 0.3f;
    // Seconds after it appears during which a label takes more hits.
    float mergeTime = 0;
    // How far, along each axis, another creep's hits join this label.
    Vec2 mergeReach{0};
    // The label's centre keeps this far from the battlefield's sides.
    float sideMargin = 0;
    float flightTime = 0;
    Vec2 flightFrom{0};
    std::optional<Vec2> flightTo;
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
    BigValue total;
    Color pushedColour;
    // Only compared, never followed: the creep whose hits this label counts.
    const void* target = nullptr;
};

}  // namespace game
