#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/values/BigValue.h"

namespace game {

class CardSetup;
struct CardData;
struct CardLevelUpRequirement;
enum class CardRarity;

// What a card's state asks of the collection that it belongs to when it levels up: the level-up table, the
// crystals that pay for it, word of a level gained, and the cohort. The card collection is one; it hands itself to
// the states that it makes.
class ICardCollection {
public:
    virtual ~ICardCollection() = default;

    // The row of the card's table for reaching the shown, one-based `level`; null when every row lies above it.
    virtual const CardLevelUpRequirement* GetCardLevelUpRequirement(const CardSetup& definition, int level) const = 0;
    virtual bool CanAffordLevelUp(const BigValue& price) const = 0;
    virtual void PayLevelUp(const BigValue& price, CardRarity rarity) = 0;
    // After the card has gained a level and paid its duplicates for it.
    virtual void OnLevelGained(const CardData& card, const CardLevelUpRequirement& requirement) = 0;
    // The player's cohort, which some of the cards' numbers depend on; none outside a battle.
    virtual CohortType Cohort() const = 0;
};

}  // namespace game
