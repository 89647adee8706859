#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardRarity.h"

namespace game {

class TowerSetup;

// The best that any card of one tower family reaches in each statistic. The card screens show a statistic as a share
// of it. For the two intervals less is better, so they keep both ends.
struct MaxStats {
    float GetDamage(CardRarity rarity) const;
    float GetDotDamage(CardRarity rarity) const;
    // Widens the maxima to cover a card at its cap.
    void Include(const TowerSetup& card, int maxLevel);

    static constexpr void Describe(auto& d) {
        FIELDS(d, damageCommon, damageRare, damageEpic, damageLegendary, speed, speedMinimum, range, splash);
        FIELDS(d, dotDamageCommon, dotDamageRare, dotDamageEpic, dotDamageLegendary, dotSteps, dotInterval,
               dotIntervalMinimum, stun, slow, moneyBoost);
    }

    float damageCommon = 0;
    float damageRare = 0;
    float damageEpic = 0;
    float damageLegendary = 0;
    float speed = std::numeric_limits<float>::infinity();
    float speedMinimum = 0;
    float range = 0;
    float splash = 0;
    float dotDamageCommon = 0;
    float dotDamageRare = 0;
    float dotDamageEpic = 0;
    float dotDamageLegendary = 0;
    int dotSteps = 0;
    float dotInterval = std::numeric_limits<float>::infinity();
    float dotIntervalMinimum = 0;
    float stun = 0;
    float slow = 0;
    float moneyBoost = 0;
};

}  // namespace game
