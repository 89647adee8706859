#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardRarity.h"
#include "game/base/values/Percentage.h"

namespace game {

// The odds of each rarity. Whatever the three higher ones leave is common.
struct LootDropTable {
    CardRarity GetRandomRarity() const { return GetRandomRarity(Random::Source()); }
    CardRarity GetRandomRarity(RandomSource& random) const;
    // Rolls the rarity of the two requests that ask for a table; any other comes back as it is.
    CardRarity Resolve(CardRarity request) const { return Resolve(request, Random::Source()); }
    CardRarity Resolve(CardRarity request, RandomSource& random) const;
    bool IsInvalid() const;

    static constexpr void Describe(auto& d) { FIELDS(d, common, rare, epic, legendary); }

    Percentage common{60};
    Percentage rare{30};
    Percentage epic{10};
    Percentage legendary{0};
};

}  // namespace game
