/*
 * Runs one pooled label from push to return. A push resets the label, Add raises its total while
 * TakesMore allows it, and OnUpdate counts its life down and hands it back to the pool. Initialize
 * must come first, because ShowTotal formats through controller, and SetTarget and FlyTo must
 * follow the push, which clears both.
 */
#include "game/battle/stage/creeps/CreepDamageScript.h"

#include "engine/render/Camera.h"
#include "game/battle/stage/creeps/DamageController.h"

namespace game {

REGISTER(CreepDamageScript);

void CreepDamageScript::Initialize(DamageController& pool) {
    GameBehaviour::Initialize(pool);
    controller = &pool;
}

void CreepDamageScript::PushDamage(Vec2 position, const BigValue& amount, Color color) {
    // Kept unblended, since TakesMore compares it with the raw colour of the next hit.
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
    // std::clamp needs its lower bound not above the upper, so a view narrower than both margins
    // leaves x alone.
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
        // Squaring t below puts the label a quarter of the way along at half of flightTime.
        const float t = std::clamp((timeLife - lifeCurrent) / flightTime, 0.0f, 1.0f);
        // Slow to leave, quick to land.
        SetPosition(glm::mix(flightFrom, *flightTo, t * t));
    }
    if (lifeCurrent <= 0) controller->Deactivate(*this, true);
}

}  // namespace game
