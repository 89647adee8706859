#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSetup.h"
#include "game/base/values/BigValue.h"

namespace game {

struct CardDraw;

// A card that pays a currency instead of joining the collection. Each subclass has its own way to the amount.
class ItemCardSetup : public CardSetup {
public:
    ItemCardSetup() : CardSetup(CardType::ITEM) {}

    ItemType GetItemType() const override { return itemType; }
    virtual ItemAction action() const { return ItemAction::None; }
    virtual BigValue GetCardValue(const CardDraw&) const { return {}; }

    static constexpr void Describe(auto& d) {
        CardSetup::Describe(d);
        REQUIRED_FIELDS(d, itemType);
    }

    ItemType itemType = ItemType::None;
};

}  // namespace game
