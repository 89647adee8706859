#pragma once

#include "game/Prelude.h"
#include "game/base/cards/LootBoxResult.h"
#include "game/base/cards/LootDropTable.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/identity/LootBoxType.h"
#include "game/base/values/MinMax.h"

namespace game {

class CardController;
struct CardDraw;
struct DrawFallbacks;
class GameSettings;
class LootBoxData;

// What one chest holds: fixed cards, cards drawn by rarity, and the extras that the opening screen offers. The profile
// queues chests by their definition's name.
class LootboxDefinition {
public:
    static constexpr std::string_view TimedBoxSuffix = "_Timed";

    struct DropCard {
        static constexpr void Describe(auto& d) { FIELDS(d, card, amount); }

        CardID card = ItemCard(ItemType::Money);  // CardID::C_Money
        int amount = 1;
    };

    struct DropRarity {
        static constexpr void Describe(auto& d) { FIELDS(d, rarity, amount); }

        CardRarity rarity = CardRarity::DropTable;
        int amount = 2;
    };

    static bool ValidateName(std::string_view name);

    int BaseCount() const;
    int PremiumCount() const;
    int RVCount() const;
    int Count() const { return BaseCount() + PremiumCount(); }
    LootboxDropCounts DropCounts() const { return {BaseCount(), PremiumCount(), RVCount()}; }
    // The amount of the first entry of `addRarities` with this rarity, or 0.
    int GetCardsNeededForRarity(CardRarity rarity) const;
    BigValue CalculateRerollPrice(const GameSettings& settings, bool includePremium) const;
    // Counts each fixed entry once, whatever its amount.
    MinMaxInt GetPotentialMediumCurrencyDrop(const CardController& cards) const;

    // What the draws of a chest yield when they find nothing: the caller sets them on the collection before it rolls,
    // and they stay set.
    static DrawFallbacks Fallbacks(const LootBoxData& catalogue);
    // Rolls the chest. `defaultTable` serves unless the chest has a table of its own. The collection does not change.
    LootBoxResult OpenUsing(const CardDraw& draw, const LootDropTable& defaultTable, const LootboxCohort& cohort) const;

    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, rerollAllowed, RVAllowed, interstitialAllowed, name, boxType, useCardDropAmount, cardAmount,
               dropRange);
        FIELDS(d, useDefaultDropTable, dropTable, addCards, addRarities);
        FIELDS(d, addCardsPremium, addRaritiesPremium, addCardsRV, addRaritiesRV);
    }

    bool rerollAllowed = false;
    bool RVAllowed = false;
    bool interstitialAllowed = false;
    std::string name;
    LootBoxType boxType = LootBoxType::Beginner;
    // The chest holds `cardAmount` cards in stacks, and `addRarities` gives only the least of rares and epics.
    bool useCardDropAmount = false;
    int cardAmount = 0;
    // The size of a stack; the upper end is excluded.
    MinMaxInt dropRange{2, 5};
    bool useDefaultDropTable = true;
    LootDropTable dropTable;
    std::vector<DropCard> addCards;
    std::vector<DropRarity> addRarities;
    std::vector<DropCard> addCardsPremium;
    std::vector<DropRarity> addRaritiesPremium;
    std::vector<DropCard> addCardsRV;
    std::vector<DropRarity> addRaritiesRV;
    // Set while the chest was queued under its name with the timed suffix.
    bool isTimed = false;

private:
    void DropRaritySets(const CardDraw& draw, const LootDropTable& table, std::vector<DropResult>& drops) const;
};

}  // namespace game
