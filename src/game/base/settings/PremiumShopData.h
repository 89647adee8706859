#pragma once

#include "game/Prelude.h"
#include "game/base/settings/OldUpgradeData.h"
#include "game/base/values/BigValue.h"

// The upgrades that older versions sold for gems, kept so that they can be paid back.
namespace game {

// What the player had bought.
struct PremiumShopLevels {
    bool AnyBought() const {
        return std::max({currencyHard, currencySoft, towerSpeed, towerStrength, worthEnemy, worthBoss}) > 0;
    }

    static constexpr void Describe(auto& d) {
        FIELDS(d, currencyHard, currencySoft, towerSpeed, towerStrength, worthEnemy, worthBoss);
    }

    int currencyHard = 0;
    int currencySoft = 0;
    int towerSpeed = 0;
    int towerStrength = 0;
    int worthEnemy = 0;
    int worthBoss = 0;
};

struct PremiumShopData {
    // All the gems that these levels cost.
    BigValue ValueOf(const PremiumShopLevels& levels) const;

    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, currencyHard, currencySoft, towerSpeed, towerStrength, worthBoss, worthEnemy);
    }

    OldUpgradeData currencyHard, currencySoft, towerSpeed, towerStrength, worthBoss, worthEnemy;
};

}  // namespace game
