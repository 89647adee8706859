/*
 * Rolls a chest's contents from its definition and checks that the definition can be rolled.
 * OpenUsing fills three lists, regular, premium and extra, each with its fixed cards first and the
 * cards drawn by rarity after them. The lengths of these lists follow the same fields that
 * BaseCount, PremiumCount and RVCount add up, so a change to how cards are dropped needs the
 * matching change in the counts.
 */
#include "game/cards/chests/LootboxDefinition.h"

#include "game/base/cards/CardDraw.h"
#include "game/base/cards/ItemCardSetup.h"
#include "game/base/cards/ItemRandomMinMaxCardSetup.h"
#include "game/base/identity/CardID.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameSettings.h"

namespace game {

namespace {

using Drops = std::vector<DropResult>;

int SumOfAmounts(const auto& entries) {
    int sum = 0;
    for (const auto& entry : entries) sum += entry.amount;
    return sum;
}

// An entry of amount 3 yields three separate results, not one result with a count. The replacement
// of a maxed card is asked for anew for each copy.
Drops DropCards(const CardDraw& draw, std::span<const LootboxDefinition::DropCard> entries, bool replaceMaxed) {
    Drops drops;
    for (const auto& entry : entries)
        for (int i = 0; i < entry.amount; ++i)
            drops.push_back(draw.DropOf(replaceMaxed ? draw.ReplaceIfMaxLevel(entry.card) : entry.card));
    return drops;
}

void DropRarities(const CardDraw& draw, std::span<const LootboxDefinition::DropRarity> entries,
                  const LootDropTable& table, Drops& drops) {
    for (const auto& entry : entries)
        for (int i = 0; i < entry.amount; ++i) {
            // The rarity is resolved once for each card, so a single entry of rarity DropTable can
            // yield cards of different rarities.
            const CardRarity request = table.Resolve(entry.rarity, draw.random);
            drops.push_back(draw.DropOf(draw.GetRandomCard(request, &table)));
        }
}

// Where the collection finds every card of the game.
constexpr std::string_view kCardCatalogue = "cards/catalogue";

// A fixed drop of a card that nothing defines would leave the chest unopenable.
bool IsDefinedCard(CardID id) {
    if (!Content::Exists(kCardCatalogue)) return true;
    // The catalogue is read once and shared: a copy for each fixed drop of each chest read every card again, which
    // took a tenth of a second of the battle's build on a slow phone.
    const auto cards = Content::LoadAsset<std::vector<std::shared_ptr<CardSetup>>>(kCardCatalogue);
    return algo::AnyOf(*cards, [id](const auto& card) { return card && card->cardID == id; });
}

MinMaxInt GetMCDropBounds(const CardController& cards, CardID id) {
    // The cast gives null for a card with another type of setup, and such a card adds only a
    // default range.
    const auto item = std::dynamic_pointer_cast<ItemRandomMinMaxCardSetup>(cards.GetDefinition(id));
    return item && item->itemType == ItemType::MediumCurrency ? MinMaxInt(item->min, item->max) : MinMaxInt();
}

}  // namespace

bool LootboxDefinition::ValidateName(std::string_view name) {
    // Gift_Timed is refused although its 10 characters fit, because the suffix marks the timed
    // form of a name in the queue.
    return name.size() >= 3 && name.size() <= 16 && !name.ends_with(TimedBoxSuffix);
}

void LootboxDefinition::Check() const {
    Require(name.empty() || ValidateName(name), "a chest's name has 3 to 16 characters and does not end in _Timed");
    for (const auto* entries : {&addCards, &addCardsPremium, &addCardsRV})
        for (const DropCard& entry : *entries) {
            Require(entry.amount > 0 && RarityDigit(entry.card), "a fixed drop needs a card and an amount above 0");
            Require(IsDefinedCard(entry.card), "the fixed card " + EnumText(entry.card) + " has no definition");
        }
    for (const auto* entries : {&addRarities, &addRaritiesPremium, &addRaritiesRV})
        for (const DropRarity& entry : *entries) Require(entry.amount > 0, "a drop by rarity needs an amount above 0");
    Require(name.empty() || BaseCount() > 0, "the chest is empty");
    // With cardAmount 5 and fixed cards adding up to 6, the regular list would be longer than
    // BaseCount says.
    Require(!useCardDropAmount || SumOfAmounts(addCards) <= cardAmount, "the fixed cards exceed cardAmount");
    Require(dropRange.min >= 1 && dropRange.max >= dropRange.min, "dropRange must run upwards from 1 or more");
    Require(!RVAllowed || RVCount() > 0, "the chest offers extra drops but has none");
    Require(!dropTable.IsInvalid(), "the drop table does not add up to 100");
}

int LootboxDefinition::BaseCount() const {
    return useCardDropAmount ? cardAmount : SumOfAmounts(addCards) + SumOfAmounts(addRarities);
}

int LootboxDefinition::PremiumCount() const {
    return SumOfAmounts(addCardsPremium) + SumOfAmounts(addRaritiesPremium);
}

int LootboxDefinition::RVCount() const {
    return SumOfAmounts(addCardsRV) + SumOfAmounts(addRaritiesRV);
}

int LootboxDefinition::GetCardsNeededForRarity(CardRarity rarity) const {
    for (const DropRarity& entry : addRarities)
        if (entry.rarity == rarity) return entry.amount;
    return 0;
}

BigValue LootboxDefinition::CalculateRerollPrice(const GameSettings& settings, bool includePremium) const {
    return settings.lootboxes->CalculateRerollPrice(*this, includePremium);
}

MinMaxInt LootboxDefinition::GetPotentialMediumCurrencyDrop(const CardController& cards) const {
    MinMaxInt range;
    for (const DropCard& entry : addCards) {
        const MinMaxInt bounds = GetMCDropBounds(cards, entry.card);
        range = {range.min + bounds.min, range.max + bounds.max};
    }
    return range;
}

DrawFallbacks LootboxDefinition::Fallbacks(const LootBoxData& catalogue) {
    return {CardID::C_Gems, catalogue.fallbackNewTower, catalogue.fallbackDuplicateTower};
}

LootBoxResult LootboxDefinition::OpenUsing(const CardDraw& draw, const LootDropTable& defaultTable,
                                           const LootboxCohort& cohort) const {
    const LootDropTable& table = useDefaultDropTable ? defaultTable : dropTable;
    LootBoxResult result;
    // Only the regular fixed cards go through the replacement of maxed cards; the premium and
    // extra ones are dropped as written.
    result.resultRegular = DropCards(draw, addCards, true);
    if (useCardDropAmount)
        DropRaritySets(draw, table, result.resultRegular);
    else
        DropRarities(draw, addRarities, table, result.resultRegular);
    result.resultPremium = DropCards(draw, addCardsPremium, false);
    DropRarities(draw, addRaritiesPremium, table, result.resultPremium);
    result.resultRV = DropCards(draw, addCardsRV, false);
    DropRarities(draw, addRaritiesRV, table, result.resultRV);
    // HandleCohort works on the filled lists, so it has to stay after the last draw.
    result.HandleCohort(cohort);
    return result;
}

// Fills the list to exactly cardAmount with stacks of one card each: epics owed first, then rares,
// then whatever the table gives. With cardAmount 10, two fixed cards and 3 epics owed, a first
// stack of 4 leaves 4 places and an epic debt of -1, which counts as paid. The surplus does not
// reduce the rares owed.
void LootboxDefinition::DropRaritySets(const CardDraw& draw, const LootDropTable& table, Drops& drops) const {
    int epicsOwed = GetCardsNeededForRarity(CardRarity::Epic);
    int raresOwed = GetCardsNeededForRarity(CardRarity::Rare);
    while (std::ssize(drops) < cardAmount) {
        const CardRarity request = epicsOwed > 0   ? CardRarity::Epic
                                   : raresOwed > 0 ? CardRarity::Rare
                                                   : CardRarity::DropTable;
        const CardID id = draw.GetRandomCard(request, &table);
        // The upper limit is the space left, at least 1 by the loop's condition, so the last stack
        // is cut short instead of overfilling the chest. The lower limit of 1 makes each pass add
        // a card, without which the loop might not end.
        const int size = std::clamp(dropRange.GetRandom(draw.random), 1, cardAmount - static_cast<int>(drops.size()));
        drops.insert(drops.end(), size, draw.DropOf(id));
        (epicsOwed > 0 ? epicsOwed : raresOwed) -= size;
    }
}

}  // namespace game
