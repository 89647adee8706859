#pragma once

#include "game/Prelude.h"

namespace game {

// One offer pack: two parts of content, on sale for some hours.
struct IAPOfferPackData {
    NESTED_ENUM(PackType, Gems, MultiplySpawnSpeed, SpawnLevels, Lootbox, MediumCurrency);

    struct LootboxDrop {
        static constexpr void Describe(auto& d) { FIELDS(d, lootbox); }

        std::string lootbox;
    };

    int GetGemValue() const {
        return (valueTypeA == PackType::Gems ? amountA : 0) + (valueTypeB == PackType::Gems ? amountB : 0);
    }

    void Check() const { Require(hours > 0, "an offer must last at least an hour"); }
    static constexpr void Describe(auto& d) {
        FIELDS(d, valueMultiplier, valueTypeA, lootboxA, amountA, valueTypeB, lootboxB, amountB, hours);
    }

    // Only shown; it does not change the content.
    int valueMultiplier = 1;
    PackType valueTypeA = PackType::Lootbox;
    LootboxDrop lootboxA;
    int amountA = 0;
    PackType valueTypeB = PackType::Gems;
    LootboxDrop lootboxB;
    int amountB = 0;
    int hours = 0;
};

}  // namespace game
