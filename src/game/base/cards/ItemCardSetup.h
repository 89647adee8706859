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

    static void Describe(auto& d) {
        CardSetup::Describe(d);
        REQUIRED_FIELDS(d, itemType);
    }

    ItemType itemType = ItemType::None;
};

// Pays the price of so many towers, so that it keeps its worth as prices grow.
class ItemMultiplierCardSetup : public ItemCardSetup {
public:
    ItemAction action() const override { return ItemAction::Multiplier; }
    BigValue GetCardValue(const CardDraw& draw) const override;

    static void Describe(auto& d) {
        ItemCardSetup::Describe(d);
        FIELDS(d, multiplier);
    }

    float multiplier = 1;
};

class ItemValueCardSetup : public ItemCardSetup {
public:
    ItemAction action() const override { return ItemAction::Value; }
    BigValue GetCardValue(const CardDraw&) const override { return value; }

    static void Describe(auto& d) {
        ItemCardSetup::Describe(d);
        FIELDS(d, value);
    }

    BigValue value;
};

// Pays a whole number from `min` to `max`, both included; with `stepped`, a multiple of `stepSize`.
class ItemRandomMinMaxCardSetup : public ItemCardSetup {
public:
    ItemAction action() const override { return ItemAction::RandomMinMax; }
    BigValue GetCardValue(const CardDraw& draw) const override;

    void Check() const;
    static void Describe(auto& d) {
        ItemCardSetup::Describe(d);
        FIELDS(d, min, max, stepped, stepSize);
    }

    int min = 0;
    int max = 100;
    bool stepped = false;
    int stepSize = 5;
};

}  // namespace game
