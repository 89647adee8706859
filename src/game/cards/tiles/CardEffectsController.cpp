/*
 * Hands out the shared particle sets by a linear scan that skips empty entries and takes the first
 * match; a fetch also writes fromOverview into the set itself, which reads the flag when it is
 * next enabled.
 */
#include "game/cards/tiles/CardEffectsController.h"

namespace game {

REGISTER(CardEffectsController);

void CardEffectsController::OnInitialize() {
    for (const Ref<CardParticle>& set : particleSets) {
        if (!set) continue;
        set->Initialize(*this);
        set->Hide();
    }
}

Ref<CardParticle> CardEffectsController::Find(CardID cardID) const {
    for (const Ref<CardParticle>& set : particleSets)
        if (set && set->cardID == cardID) return set;
    return nullptr;
}

Ref<CardParticle> CardEffectsController::GetParticleSet(CardID cardID, bool fromOverview) const {
    Ref<CardParticle> set = Find(cardID);
    if (set) set->fromOverview = fromOverview;
    return set;
}

}  // namespace game
