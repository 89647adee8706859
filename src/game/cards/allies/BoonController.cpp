/*
 * Rebuilds the cache from the owned allies and answers, through a tower's family, by what to
 * multiply its damage.
 */
#include "game/cards/allies/BoonController.h"

#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(BoonController);

void BoonController::CalculateBoons() {
    // Starting afresh keeps a second calculation from adding the same allies twice.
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
    // A percentage becomes a share: 10 percent adds 0.1, which takes the multiplier from 1 to 1.1.
    if (level != 0) cache.HandleBoonAddition(definition.boon, definition.CalcBoonValue(level) * 0.01f);
}

float BoonController::GetTowerDamageMultiplier(TowerType type) const {
    const TowerFamily* family = controllers->gameSettings->towerFamilies->Find(type);
    // A type that has no family keeps its plain damage.
    return family ? cache.Multiplier(family->boon) : 1;
}

}  // namespace game
