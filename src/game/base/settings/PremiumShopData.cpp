/*
 * Adds up what the bought levels of six upgrades cost; a level of 0 adds nothing, and TotalCost
 * counts at most 1000 levels each.
 */
#include "game/base/settings/PremiumShopData.h"

namespace game {

BigValue PremiumShopData::ValueOf(const PremiumShopLevels& levels) const {
    return towerStrength.TotalCost(levels.towerStrength) + towerSpeed.TotalCost(levels.towerSpeed) +
           worthBoss.TotalCost(levels.worthBoss) + worthEnemy.TotalCost(levels.worthEnemy) +
           currencySoft.TotalCost(levels.currencySoft) + currencyHard.TotalCost(levels.currencyHard);
}

}  // namespace game
