/*
 * Describes an item card that pays the same amount on every draw.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSetup.h"
#include "game/base/cards/ItemCardSetup.h"
#include "game/base/values/BigValue.h"

namespace game {

struct CardDraw;

class ItemValueCardSetup : public ItemCardSetup {
public:
    ItemAction action() const override { return ItemAction::Value; }
    // The draw goes unused, as neither prices nor chance change the amount.
    BigValue GetCardValue(const CardDraw&) const override { return value; }

    static constexpr void Describe(auto& d) {
        // Describing the base first keeps its required fields required here too.
        ItemCardSetup::Describe(d);
        FIELDS(d, value);
    }

    BigValue value;
};

}  // namespace game
