#include "game/base/settings/PremiumShopData.h"

namespace game {

BigValue OldUpgradeData::TotalCost(int level) const {
    // The shop never sold this many; the count comes from a file.
    constexpr int kHighestLevel = 1000;
    BigValue total;
    for (int bought = 0; bought < std::min(level, kHighestLevel); ++bought) total += GetCost(bought);
    return total;
}

BigValue PremiumShopData::ValueOf(const PremiumShopLevels& levels) const {
    return towerStrength.TotalCost(levels.towerStrength) + towerSpeed.TotalCost(levels.towerSpeed) +
           worthBoss.TotalCost(levels.worthBoss) + worthEnemy.TotalCost(levels.worthEnemy) +
           currencySoft.TotalCost(levels.currencySoft) + currencyHard.TotalCost(levels.currencyHard);
}

}  // namespace game
