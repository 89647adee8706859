#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSetup.h"
#include "game/base/cards/ItemCardSetup.h"
#include "game/base/values/BigValue.h"

namespace game {

struct CardDraw;

// Pays a whole number from `min` to `max`, both included; with `stepped`, a multiple of `stepSize`.
class ItemRandomMinMaxCardSetup : public ItemCardSetup {
public:
    ItemAction action() const override { return ItemAction::RandomMinMax; }
    BigValue GetCardValue(const CardDraw& draw) const override;

    void Check() const;
    static constexpr void Describe(auto& d) {
        ItemCardSetup::Describe(d);
        FIELDS(d, min, max, stepped, stepSize);
    }

    int min = 0;
    int max = 100;
    bool stepped = false;
    int stepSize = 5;
};

}  // namespace game
