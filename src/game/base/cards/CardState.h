#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/cards/CardData.h"
#include "game/base/cards/CardLevelUpRequirement.h"
#include "game/base/cards/CardSetup.h"

namespace game {

// The game's view of one card: its definition, its saved record if it is owned, and the rules for levelling it up.
// States are made on request, and all states of a card share the collection's record.
// Defined in cards/collection.
class ICardCollection;

class CardState {
public:
    CardState() = default;
    CardState(CardType cardType, std::shared_ptr<CardData> data, std::shared_ptr<CardSetup> definition, int maxLevel);
    virtual ~CardState() = default;

    int Level() const { return data ? data->level : 0; }
    std::uint32_t Available() const { return data ? data->available : 0; }
    CardType Type() const { return cardType; }
    CardID CardIDeither() const;
    CardID CardIDdefinition() const { return definition ? definition->cardID : kNoCard; }
    CardID CardIDdata() const { return data ? data->cardID : kNoCard; }
    CardRarity GetRarity() const { return definition ? definition->Rarity() : CardRarity::Common; }
    ItemType GetItemType() const { return definition ? definition->GetItemType() : ItemType::None; }
    // From 0 at the first level to 1 at the cap.
    float CurrentStep() const { return static_cast<float>(Level()) / static_cast<float>(maxLevel); }
    virtual BigValue DPS() const { return {}; }

    // Null for a card that has no level-up.
    const CardLevelUpRequirement* GetLevelUpRequirement() const;
    // The first level-up of a card that is not owned yet.
    const CardLevelUpRequirement* GetLockedCardLevelUpRequirement() const;
    bool GetHasEnoughDuplicates(std::uint32_t added = 0) const;
    bool CanAffordLevelUp() const;
    // Does not look at the cap.
    bool CanLevelUp(std::uint32_t added = 0) const;
    bool IsMaxLevel() const;
    bool IsMaxedOut() const;

    // Pays duplicates and medium currency for one level; does nothing when that is not possible.
    void LevelUp();
    // One level free of currency, whatever duplicates are held.
    void ReimburseLevelUp();

    // The collection that made the state, which its level-ups go through. `owner` is the object whose end
    // leaves the state without one.
    void SetCollection(ICardCollection& collection, const Tracked& owner);
    // The cohort of the player whose collection made the state; none without one.
    CohortType Cohort() const;

    int maxLevel = 10;
    // Null when the card is not owned.
    std::shared_ptr<CardData> data;
    std::shared_ptr<CardSetup> definition;
    CardType cardType = CardType::NONE;

private:
    bool GainLevel(const CardLevelUpRequirement& requirement);
    ICardCollection& Collection() const;

    ICardCollection* collection = nullptr;
    Life collectionLife;
};

}  // namespace game
