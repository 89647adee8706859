/*
 * Rolls the chance of a bag and keeps, for each kind, the game time at which its cooldown ends.
 */
#include "game/battle/stage/loop/BonusBags.h"

#include "game/base/values/Percentage.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/economy/bags/BonusPickup.h"

namespace game {

void BonusBags::TrySpawn(BonusPickup& bag, Vec2 position, const Percentage& chance) {
    // The lowest roll is 1, so a chance of 0 never shows the bag.
    if (chance.Percent() >= Random::Range(1, 100)) bag.ShowAt(position);
}

// A money bag closed at 100 with a cooldown of 30 is ready again at 130.
void BonusBags::Close(Kind kind, BonusPickup& bag, double now, const BonusPickupBalance& balance) {
    bag.Close();
    switch (kind) {
        case Kind::Money: moneyBagCooldownTimer = now + balance.moneyBagCooldownTime; break;
        case Kind::Tower: rouletteBagCooldownTimer = now + balance.towerBagCooldownTime; break;
        case Kind::MediumCurrency: mediumCurrencyCooldownTimer = now + balance.mediumCurrencyBagCooldownTime; break;
    }
}

double BonusBags::CooldownEnd(Kind kind) const {
    switch (kind) {
        case Kind::Money: return moneyBagCooldownTimer;
        case Kind::Tower: return rouletteBagCooldownTimer;
        case Kind::MediumCurrency: return mediumCurrencyCooldownTimer;
    }
    // Reached only by a value outside the enum.
    return 0;
}

}  // namespace game
