#include "game/cards/allies/BoonController.h"

#include "game/cards/collection/CardController.h"

namespace game {

REGISTER(BoonController);

void BoonCache::HandleBoonAddition(BoonType boon, float value) {
    switch (boon) {
        case BoonType::DamageBoost_STC: damage_STC += value; break;
        case BoonType::DamageBoost_Poison: damage_Poison += value; break;
        case BoonType::DamageBoost_Freeze: damage_Freeze += value; break;
        case BoonType::DamageBoost_Splash: damage_Splash += value; break;
        case BoonType::None: break;
    }
}

void BoonController::CalculateBoons() {
    cache = {};
    const CardController& cards = *controllers->cardController;
    for (const auto& ally : cards.availableAllies) {
        const auto card = cards.GetCard(ally->cardID);
        if (!card || card->level == 0) continue;
        ++cache.allyCount;
        for (const BoonDefinition& boon : ally->skillDefinition) HandleBoon(boon, card->level);
    }
}

void BoonController::HandleBoon(const BoonDefinition& definition, int level) {
    if (level != 0) cache.HandleBoonAddition(definition.boon, definition.CalcBoonValue(level) * 0.01f);
}

float BoonController::GetTowerDamageMultiplier(TowerType type) const {
    switch (type) {
        case TowerType::SPLASH: return cache.damage_Splash;
        case TowerType::SLOW: return cache.damage_Freeze;
        case TowerType::DOT:
        case TowerType::DOTPOOL: return cache.damage_Poison;
        case TowerType::STC: return cache.damage_STC;
        default: return 1;
    }
}

}  // namespace game
