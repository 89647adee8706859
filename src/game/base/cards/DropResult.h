#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/values/BigValue.h"

namespace game {

// One drawn card. Only an item card has a value, so copies of any other card are equal.
struct DropResult {
    CardID id = kNoCard;
    BigValue value;

    bool operator==(const DropResult& other) const { return id == other.id && value == other.value; }

    static constexpr void Describe(auto& d) { FIELDS(d, id, value); }
};

}  // namespace game
