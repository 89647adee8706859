/*
 * Picks the stored name and pictures for a kind of chest; the returned reference is valid only as
 * long as this object lives.
 */
#include "game/cards/chests/LootBoxVisuals.h"

namespace game {

const LootBoxVisualData& LootBoxVisuals::Get(LootBoxType type) const {
    switch (type) {
        case LootBoxType::Beginner: return beginner;
        case LootBoxType::Intermediate: return intermediate;
        case LootBoxType::Master: return master;
        case LootBoxType::Level_up: return levelup;
        case LootBoxType::Boss_Defeated: return boss;
        default: return gift;
    }
}

}  // namespace game
