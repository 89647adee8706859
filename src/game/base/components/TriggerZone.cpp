/*
 * Keeps a list of the colliders inside, so that a repeated entry raises onEnter only once.
 */
#include "game/base/components/TriggerZone.h"

namespace game {

REGISTER(TriggerZone);

bool TriggerZone::isEmpty() {
    // References that have become empty must not count as occupants.
    std::erase(targets, nullptr);
    return targets.empty();
}

void TriggerZone::OnTriggerEnter(CircleCollider& other) {
    if (std::find(targets.begin(), targets.end(), &other) != targets.end()) return;
    targets.emplace_back(&other);
    onEnter.Invoke(&other);
}

void TriggerZone::OnTriggerExit(CircleCollider& other) {
    std::erase(targets, &other);
    // Raised even for a collider that was not in the list.
    onExit.Invoke(&other);
}

}  // namespace game
