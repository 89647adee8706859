#pragma once

#include "game/Prelude.h"

namespace game {

class BonusPickup;
struct BonusPickupBalance;
struct Percentage;

// The bags that killed creeps drop: money, a tower upgrade and crystals. Once a bag has been closed, bags of its
// kind wait out a cooldown in game time before they can drop again.
class BonusBags {
public:
    enum class Kind { Money, Tower, MediumCurrency };

    bool IsReady(Kind kind, double now) const { return now >= CooldownEnd(kind); }
    // Shows the bag where the creep died, with the given chance.
    static void TrySpawn(BonusPickup& bag, Vec2 position, const Percentage& chance);
    // Takes the bag away and starts its kind's cooldown.
    void Close(Kind kind, BonusPickup& bag, double now, const BonusPickupBalance& balance);

private:
    double CooldownEnd(Kind kind) const;

    // Instants of game time.
    double moneyBagCooldownTimer = 0;
    double rouletteBagCooldownTimer = 0;
    double mediumCurrencyCooldownTimer = 0;
};

}  // namespace game
