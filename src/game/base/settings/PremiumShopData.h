#pragma once

#include "game/Prelude.h"
#include "game/base/settings/UpgradeCurves.h"
#include "game/base/values/BigValue.h"

// The upgrades that older versions sold for gems, kept so that they can be paid back.
namespace game {

// What the player had bought.
struct PremiumShopLevels {
    bool AnyBought() const {
        return std::max({currencyHard, currencySoft, towerSpeed, towerStrength, worthEnemy, worthBoss}) > 0;
    }

    static void Describe(auto& d) {
        FIELDS(d, currencyHard, currencySoft, towerSpeed, towerStrength, worthEnemy, worthBoss);
    }

    int currencyHard = 0;
    int currencySoft = 0;
    int towerSpeed = 0;
    int towerStrength = 0;
    int worthEnemy = 0;
    int worthBoss = 0;
};

struct OldUpgradeData : IUpgradable {
    double GetCost(int level) const override { return cost.GetCostCeilTo5(level); }
    double GetFactor(int /*level*/) const override { return 1; }
    // What it cost to get from nothing to this level.
    BigValue TotalCost(int level) const;

    static void Describe(auto& d) {
        IUpgradable::Describe(d);
        FIELDS(d, cost);
    }

    IncrementalCost cost;
};

struct PremiumShopData {
    // All the gems that these levels cost.
    BigValue ValueOf(const PremiumShopLevels& levels) const;

    static void Describe(auto& d) {
        REQUIRED_FIELDS(d, currencyHard, currencySoft, towerSpeed, towerStrength, worthBoss, worthEnemy);
    }

    OldUpgradeData currencyHard, currencySoft, towerSpeed, towerStrength, worthBoss, worthEnemy;
};

}  // namespace game
