#pragma once

#include "game/Prelude.h"
#include "game/base/identity/LootBoxType.h"
#include "game/base/values/BigValue.h"

namespace game {

// The gem price of a kind of chest.
struct LootboxCost {
    static constexpr void Describe(auto& d) { FIELDS(d, type, cost); }

    LootBoxType type = LootBoxType::Beginner;
    BigValue cost;
};

}  // namespace game
