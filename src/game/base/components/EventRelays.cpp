/*
 * Passes on scored positions, random texts and trigger contacts as events. TriggerZone also
 * remembers which colliders are inside, so that it can tell when it is empty.
 */
#include "game/base/components/EventRelays.h"

#include "game/base/ui/ScorePosition.h"
#include "game/base/utility/RandomExtensions.h"

namespace game {

REGISTER(BooleanEventHandler);
REGISTER(PostionEventHandler);
REGISTER(PickAText);
REGISTER(TriggerZone);

void PostionEventHandler::SetScorePosition(const ScorePosition& score) {
    SetPosition(score.position);
    onInt.Invoke(score.amount);
}

void PickAText::OnEnable() {
    if (onEnable) PickText();
}

void PickAText::PickText() {
    // A negative index means that there is no text to raise.
    if (const int index = GetRandomIndex(texts); index >= 0) onText.Invoke(texts[index]);
}

void PickAText::ForcedPick() {
    // An object that is already active has to be hidden first, or Show would not enable it anew
    // and OnEnable would not run.
    if (IsActiveInHierarchy()) Hide();
    Show();
}

bool TriggerZone::isEmpty() {
    // References that have become null are dropped first, so a collider that vanished without an
    // exit does not keep the zone occupied.
    std::erase(targets, nullptr);
    return targets.empty();
}

void TriggerZone::OnTriggerEnter(CircleCollider& other) {
    // A collider that is already listed is not announced a second time.
    if (std::find(targets.begin(), targets.end(), &other) != targets.end()) return;
    targets.emplace_back(&other);
    onEnter.Invoke(&other);
}

void TriggerZone::OnTriggerExit(CircleCollider& other) {
    std::erase(targets, &other);
    onExit.Invoke(&other);
}

}  // namespace game
