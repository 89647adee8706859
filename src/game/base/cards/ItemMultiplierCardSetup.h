#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSetup.h"
#include "game/base/cards/ItemCardSetup.h"
#include "game/base/values/BigValue.h"

namespace game {

struct CardDraw;

// Pays the price of so many towers, so that it keeps its worth as prices grow.
class ItemMultiplierCardSetup : public ItemCardSetup {
public:
    ItemAction action() const override { return ItemAction::Multiplier; }
    BigValue GetCardValue(const CardDraw& draw) const override;

    static constexpr void Describe(auto& d) {
        ItemCardSetup::Describe(d);
        FIELDS(d, multiplier);
    }

    float multiplier = 1;
};

}  // namespace game
