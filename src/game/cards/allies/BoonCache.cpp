/*
 * Keeps one damage multiplier per boon as a plain sum on top of 1, so 0.1 and 0.05 for the same
 * boon give 1.15, not 1.155.
 */
#include "game/cards/allies/BoonCache.h"

#include "game/battle/towers/TowerFamily.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameSettings.h"

namespace game {

void BoonCache::HandleBoonAddition(BoonType boon, float value) {
    switch (boon) {
        case BoonType::DamageBoost_STC: damage_STC += value; break;
        case BoonType::DamageBoost_Poison: damage_Poison += value; break;
        case BoonType::DamageBoost_Freeze: damage_Freeze += value; break;
        case BoonType::DamageBoost_Splash: damage_Splash += value; break;
        case BoonType::None: break;
    }
}

float BoonCache::Multiplier(BoonType boon) const {
    switch (boon) {
        case BoonType::DamageBoost_STC: return damage_STC;
        case BoonType::DamageBoost_Poison: return damage_Poison;
        case BoonType::DamageBoost_Freeze: return damage_Freeze;
        case BoonType::DamageBoost_Splash: return damage_Splash;
        case BoonType::None: break;
    }
    // None and a value outside the enum end here, and 1 leaves the damage unchanged.
    return 1;
}

}  // namespace game
