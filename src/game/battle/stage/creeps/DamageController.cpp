#include "game/battle/stage/creeps/DamageController.h"

#include "engine/render/Camera.h"

namespace game {

REGISTER(CreepDamageScript);
REGISTER(DamageController);

void CreepDamageScript::Initialize(DamageController& pool) {
    GameBehaviour::Initialize(pool);
    controller = &pool;
}

void CreepDamageScript::PushDamage(Vec2 position, const BigValue& amount, Color color) {
    pushedColour = color;
    tmpText->color = color * blendColour;
    Push(position, amount);
}

void CreepDamageScript::PushReward(Vec2 position, const BigValue& amount) {
    Push(position, amount);
}

void CreepDamageScript::Push(Vec2 position, const BigValue& amount) {
    target = nullptr;
    flightTo.reset();
    const Rect view = Camera::MainSafeView();
    if (sideMargin > 0 && view.Size().x > 2 * sideMargin)
        position.x = std::clamp(position.x, view.min.x + sideMargin, view.max.x - sideMargin);
    SetPosition(position);
    Show();
    lifeCurrent = timeLife;
    total = amount;
    ShowTotal();
    if (animator) animator->Play("Show");
}

bool CreepDamageScript::TakesMore(const void* hit, Vec2 position, Color color) const {
    if (pushedColour != color || timeLife - lifeCurrent >= mergeTime || !IsActiveInHierarchy()) return false;
    const Vec2 apart = glm::abs(position - GetObject().Position());
    return target == hit || (apart.x < mergeReach.x && apart.y < mergeReach.y);
}

void CreepDamageScript::Add(const BigValue& amount) {
    total += amount;
    ShowTotal();
}

void CreepDamageScript::ShowTotal() {
    text.clear();
    if (addInfo) text.append(info).push_back('\n');
    controller->AppendAmount(text, total);
    onTextChange.Invoke(text);
}

void CreepDamageScript::FlyTo(Vec2 place) {
    flightFrom = GetObject().Position();
    flightTo = place;
}

void CreepDamageScript::OnUpdate() {
    lifeCurrent -= Time::Delta();
    if (flightTo && flightTime > 0) {
        const float t = std::clamp((timeLife - lifeCurrent) / flightTime, 0.0f, 1.0f);
        // Slow to leave, quick to land.
        SetPosition(glm::mix(flightFrom, *flightTo, t * t));
    }
    if (lifeCurrent <= 0) controller->Deactivate(*this, true);
}

void DamageController::OnInitialize() {
    PrefabPool::OnInitialize();
    SetExpectedAmount(kMostNumbers);
}

void DamageController::PushDamage(const void* target, Vec2 position, const BigValue& amount, Color color) {
    // A label open for more is among the latest few.
    constexpr std::size_t kLatest = 24;
    const std::size_t first = active.size() > kLatest ? active.size() - kLatest : 0;
    for (std::size_t i = active.size(); i-- > first;) {
        CreepDamageScript* label = active[i];
        if (label && label->TakesMore(target, position, color)) return label->Add(amount);
    }
    CreepDamageScript& label = Spawn();
    label.PushDamage(position, amount, color);
    label.SetTarget(target);
}

// Past the most that can be read at once, the oldest number makes way, so that a crowd costs no new copies.
CreepDamageScript& DamageController::Spawn() {
    if (ActiveCount() >= kMostNumbers)
        if (CreepDamageScript* oldest = active.front()) Deactivate(*oldest, true);
    CreepDamageScript& number = *Activate();
    number.Initialize(*this);
    return number;
}

}  // namespace game
