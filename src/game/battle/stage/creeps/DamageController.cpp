#include "game/battle/stage/creeps/DamageController.h"

namespace game {

REGISTER(CreepDamageScript);
REGISTER(DamageController);

void CreepDamageScript::Initialize(DamageController& pool) {
    GameBehaviour::Initialize(pool);
    controller = &pool;
}

void CreepDamageScript::PushDamage(Vec2 position, const BigValue& amount, Color color) {
    text.clear();
    if (addInfo) text.append(info).push_back('\n');
    tmpText->color = color * blendColour;
    Push(position, amount);
}

void CreepDamageScript::PushReward(Vec2 position, const BigValue& amount) {
    text.clear();
    Push(position, amount);
}

void CreepDamageScript::Push(Vec2 position, const BigValue& amount) {
    SetPosition(position);
    Show();
    lifeCurrent = timeLife;
    amount.AppendTo(text);
    onTextChange.Invoke(text);
    if (animator) animator->Play("Show");
}

void CreepDamageScript::OnUpdate() {
    lifeCurrent -= Time::Delta();
    if (lifeCurrent <= 0) controller->Deactivate(*this, true);
}

void DamageController::OnInitialize() {
    constexpr int kExpectedNumbers = 100;
    PrefabPool::OnInitialize();
    SetExpectedAmount(kExpectedNumbers);
}

CreepDamageScript& DamageController::Spawn() {
    CreepDamageScript& number = *Activate();
    number.Initialize(*this);
    return number;
}

}  // namespace game
