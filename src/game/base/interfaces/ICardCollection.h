#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

class CardSetup;
struct CardData;
struct CardLevelUpRequirement;
enum class CardRarity;

// What a card's state asks of the collection that it belongs to when it levels up: the level-up table, the
// crystals that pay for it, and word of a level gained. The card collection is one; a card's state reaches it
// through the battle's hub.
class ICardCollection {
public:
    virtual ~ICardCollection() = default;

    // The row of the card's table for reaching the shown, one-based `level`; null when every row lies above it.
    virtual const CardLevelUpRequirement* GetCardLevelUpRequirement(const CardSetup& definition, int level) const = 0;
    virtual bool CanAffordLevelUp(const BigValue& price) const = 0;
    virtual void PayLevelUp(const BigValue& price, CardRarity rarity) = 0;
    // After the card has gained a level and paid its duplicates for it.
    virtual void OnLevelGained(const CardData& card, const CardLevelUpRequirement& requirement) = 0;
};

}  // namespace game
