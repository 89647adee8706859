/*
 * Checks the card definitions, groups them for draws and measures the best values each tower
 * family can reach. Check and Find work on the definitions passed in and need no catalogue. Sort
 * fills the pools and the family sets, and CalculateMaxStats fills the maxima, each replacing its
 * earlier result. Writing and reading the maxima go through the same lookup, StatsOfFamily, so a
 * family is read from where it was measured.
 */
#include "game/cards/collection/CardCatalogue.h"

#include "game/base/cards/ItemCardSetup.h"
#include "game/base/identity/CardID.h"
#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/stats/TowerSetup.h"

namespace game {

namespace {

constexpr std::array kFamilies{TowerType::STC,    TowerType::DOT, TowerType::SLOW,
                               TowerType::SPLASH, TowerType::AB,  TowerType::AIR};
// Keeps the slowest card of a family from showing a speed of zero.
constexpr float kIntervalHeadroom = 0.2f;

template <class Definitions>
CardSet SetOf(const Definitions& definitions, auto belongs) {
    // The set is built from plain pointers, so the shared definitions have to stay alive as long
    // as it is used.
    std::vector<const CardSetup*> members;
    for (const auto& definition : definitions)
        if (belongs(*definition)) members.push_back(definition.get());
    return CardSet(std::move(members));
}

// Each family names its maxima by their field; a number that is no tower type is measured as the rapid family.
template <class Maxima>
auto& StatsOfFamily(Maxima& maxima, const TowerFamilies& families, TowerType type) {
    using Stats = std::conditional_t<std::is_const_v<Maxima>, const MaxStats, MaxStats>;
    // Serves both the filling and the reading, with the constness of the maxima carried over to
    // the result. A family that isn't found, or whose field isn't, ends at stcStats.
    const TowerFamily* family = families.Find(type);
    const FieldInfo* field = family ? FamilyField<MaxStats, TowerMaxStats>(family->maxStats) : nullptr;
    return field ? *static_cast<Stats*>(field->In(&maxima)) : maxima.stcStats;
}

void CheckDefinition(const CardSetup& card) {
    const std::string name = EnumText(card.cardID);
    const CardType type = GetCardType(card.cardID);
    // The stash and the roulette have card types of their own by id, but their definitions carry
    // NONE, so they are compared with that.
    const bool isUtility = type == CardType::STASH || type == CardType::ROULETTE;
    Require(RarityDigit(card.cardID).has_value(), name + " is not a card");
    Require(card.GetCardType() == (isUtility ? CardType::NONE : type),
            name + " is defined with the class of another kind of card");
    for (const std::string& term : {card.nameKey(), card.infoKey()})
        Require(Localization::Get().Find(term), "no language has the term " + term);
}

}  // namespace

void CardCatalogue::Check(Definitions definitions) {
    for (const auto& card : definitions) {
        Require(card != nullptr, "an entry of availableCards is empty");
        CheckDefinition(*card);
        // Find returns the first entry with the id. If entries 2 and 7 share one, entry 7 gets
        // entry 2 back, and the check fails there.
        Require(Find(definitions, card->cardID) == card, EnumText(card->cardID) + " is defined twice");
    }
    for (CardID id : {CardID::C_TowerSTC, CardID::C_Stash, CardID::C_Roulette, CardID::C_Money, CardID::C_Gems})
        Require(Find(definitions, id) != nullptr, "the game cannot do without the card " + EnumText(id));
}

std::shared_ptr<CardSetup> CardCatalogue::Find(Definitions definitions, CardID id) {
    // Empty entries are skipped, since Check calls this before it has been through the whole list.
    for (const auto& card : definitions)
        if (card && card->cardID == id) return card;
    return nullptr;
}

void CardCatalogue::Sort(Definitions definitions, Towers towers) {
    pools = CardPools::Of(definitions);
    // Each family gets a set even when no card belongs to it, so GetTypeSet returns an empty set
    // and not null for these six.
    for (TowerType family : kFamilies)
        familyCards[family] = SetOf(towers, [&](const CardSetup& card) { return GetTowerType(card.cardID) == family; });
}

void CardCatalogue::CalculateMaxStats(Towers towers, const TowerFamilies& families, const CardLevelRules& levels) {
    // Starts from fresh maxima, or the values of an earlier run would stay in.
    towerMaxStats = {};
    for (const auto& tower : towers)
        StatsOfFamily(towerMaxStats, families, GetTowerType(tower->cardID))
            .Include(*tower, levels.LevelCap(tower->cardID));
    // Runs after all towers are included, when the minima are final. A lowest interval of 1.5 is
    // kept as 1.7.
    for (TowerType family : kFamilies) {
        MaxStats& stats = StatsOfFamily(towerMaxStats, families, family);
        stats.speedMinimum += kIntervalHeadroom;
        stats.dotIntervalMinimum += kIntervalHeadroom;
    }
}

const MaxStats& CardCatalogue::GetMaxStats(TowerType type, const TowerFamilies& families) const {
    return StatsOfFamily(towerMaxStats, families, type);
}

}  // namespace game
