#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/cards/DropResult.h"

namespace game {

// Turns every drop of one card into another card with a fixed value.
struct DropReplacer {
    void Replace(std::vector<DropResult>& drops) const;

    static constexpr void Describe(auto& d) { FIELDS(d, replace, with, value); }

    CardID replace = kNoCard;
    CardID with = kNoCard;
    int value = 0;
};

}  // namespace game
