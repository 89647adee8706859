#pragma once

#include "game/BigValue.h"
#include "game/LootBoxType.h"
#include "game/Prelude.h"

namespace game {

// The gem price of a kind of chest.
struct LootboxCost {
    static void Describe(auto& d) { FIELDS(d, type, cost); }

    LootBoxType type = LootBoxType::Beginner;
    BigValue cost;
};

}  // namespace game
