#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

// What the designers say of one card: when it unlocks, whether chests drop it and how it looks. Subclasses add tower
// statistics, ally boons or an item's payout. Definitions are shared and never change in play.
class CardSetup {
public:
    CardSetup() = default;
    virtual ~CardSetup() = default;

    // Fixed by the kind of definition: a tower's, an ally's or an item's.
    CardType GetCardType() const { return cardType; }
    virtual ItemType GetItemType() const { return ItemType::None; }
    CardID ID() const { return cardID; }
    CardRarity Rarity() const;
    bool NotATower() const { return !IsTowerCard(cardID); }

    std::string GetLocalizationKey() const;
    std::string nameKey() const { return GetLocalizationKey() + "Name"; }
    std::string infoKey() const { return GetLocalizationKey() + "Info"; }
    std::string LocalizedName() const { return Translate(nameKey()); }
    std::string LocalizedInfo() const { return Translate(infoKey()); }

    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, cardID, cardVisual);
        FIELDS(d, stageUnlock, stageUnlockB, defaultHidden, lootboxDropable, overrideNameWith);
    }

    // How many islands the player must have visited before the card can be found.
    int stageUnlock = 0;
    int stageUnlockB = 0;
    // Left out of the collection until owned.
    bool defaultHidden = false;
    bool lootboxDropable = true;
    CardID cardID = kNoCard;
    Sprite cardVisual;
    // Borrows the name and description of another card.
    CardID overrideNameWith = kNoCard;

protected:
    explicit CardSetup(CardType type) : cardType(type) {}

private:
    CardType cardType = CardType::NONE;
};

}  // namespace game
