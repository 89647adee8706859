#include "game/base/cards/ItemCardSetup.h"
#include "game/base/identity/CardID.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/collection/TowerMaxStats.h"
#include "game/hub/GameSettings.h"

namespace game {

// The card controller's list of definitions: checking it, sorting it into sets, and drawing from those.

namespace {

constexpr std::array kFamilies{TowerType::STC,    TowerType::DOT, TowerType::SLOW,
                               TowerType::SPLASH, TowerType::AB,  TowerType::AIR};
// Keeps the slowest card of a family from showing a speed of zero.
constexpr float kIntervalHeadroom = 0.2f;

template <class Definitions>
CardSet SetOf(const Definitions& definitions, auto belongs) {
    std::vector<const CardSetup*> members;
    for (const auto& definition : definitions)
        if (belongs(*definition)) members.push_back(definition.get());
    return CardSet(std::move(members));
}

// Each family names its maxima by their field; a number that is no tower type is measured as the rapid family.
template <class Maxima>
auto& StatsOfFamily(Maxima& maxima, const TowerFamilies& families, TowerType type) {
    using Stats = std::conditional_t<std::is_const_v<Maxima>, const MaxStats, MaxStats>;
    const TowerFamily* family = families.Find(type);
    const FieldInfo* field = family ? FamilyField<MaxStats, TowerMaxStats>(family->maxStats) : nullptr;
    return field ? *static_cast<Stats*>(field->In(&maxima)) : maxima.stcStats;
}

void CheckDefinition(const CardSetup& card) {
    const std::string name = EnumText(card.cardID);
    const CardType type = GetCardType(card.cardID);
    const bool isUtility = type == CardType::STASH || type == CardType::ROULETTE;
    Require(RarityDigit(card.cardID).has_value(), name + " is not a card");
    Require(card.GetCardType() == (isUtility ? CardType::NONE : type),
            name + " is defined with the class of another kind of card");
    for (const std::string& term : {card.nameKey(), card.infoKey()})
        Require(Localization::Get().Find(term), "no language has the term " + term);
}

}  // namespace

void CardController::Check() const {
    for (const auto& card : availableCards) {
        Require(card != nullptr, "an entry of availableCards is empty");
        CheckDefinition(*card);
        Require(GetDefinition(card->cardID) == card, EnumText(card->cardID) + " is defined twice");
    }
    for (CardID id : {CardID::C_TowerSTC, CardID::C_Stash, CardID::C_Roulette, CardID::C_Money, CardID::C_Gems})
        Require(IsCardValid(id), "the game cannot do without the card " + EnumText(id));
}

void CardController::FillCardLists() {
    availableTowerCards.clear();
    availableAllies.clear();
    for (const auto& card : availableCards) {
        if (auto tower = std::dynamic_pointer_cast<TowerSetup>(card)) availableTowerCards.push_back(std::move(tower));
        if (auto ally = std::dynamic_pointer_cast<AllySetup>(card)) availableAllies.push_back(std::move(ally));
    }
    pools = CardPools::Of(availableCards);
    for (TowerType family : kFamilies)
        familyCards[family] =
            SetOf(availableTowerCards, [&](const CardSetup& card) { return GetTowerType(card.cardID) == family; });
}

void CardController::CalculateMaxStats() {
    towerMaxStats = {};
    for (const auto& tower : availableTowerCards)
        StatsOfFamily(towerMaxStats, *gameSettings().towerFamilies, GetTowerType(tower->cardID))
            .Include(*tower, LevelCap(tower->cardID));
    for (TowerType family : kFamilies) {
        MaxStats& stats = StatsOfFamily(towerMaxStats, *gameSettings().towerFamilies, family);
        stats.speedMinimum += kIntervalHeadroom;
        stats.dotIntervalMinimum += kIntervalHeadroom;
    }
}

const MaxStats& CardController::GetMaxStats(TowerType type) const {
    return StatsOfFamily(towerMaxStats, *gameSettings().towerFamilies, type);
}

std::shared_ptr<CardSetup> CardController::GetDefinition(CardID id) const {
    for (const auto& card : availableCards)
        if (card && card->cardID == id) return card;
    return nullptr;
}

CardSet CardController::GetCardSet(CardType type, CardRarity rarity) const {
    if (type != CardType::ALLY && type != CardType::UNLOCKABLE) return {};
    if (rarity > CardRarity::Legendary) throw std::invalid_argument("Not supported");
    return SetOf(availableAllies, [&](const CardSetup& card) { return card.Rarity() == rarity; });
}

int CardController::StagesVisited() const {
    return controllers->stageController->StagesVisited();
}

CardDraw CardController::Draw() const {
    const auto hub = *controllers;
    return {.definitions = availableCards,
            .pools = pools,
            .collection = collection,
            .levels = gameSettings().CardLevels(),
            .defaultTable = gameSettings().lootboxes->defaultDropTable,
            // Only draws by rarity and of new cards count the islands; the others do without a stage controller.
            .stagesVisited = hub.stageController ? hub.stageController->StagesVisited() : 0,
            .fallbacks = fallbacks,
            .towerPrice = [hub] { return hub.stageActive->GetRoulettePrice(); },
            .random = Random::Source()};
}

BigValue CardController::GetCardValue(CardID id) const {
    return Draw().GetCardValue(id);
}

void CardController::SetFallbackCards(CardID random, CardID newCard, CardID duplicate) {
    fallbacks = {random, newCard, duplicate};
}

CardID CardController::GetRandomCard(CardRarity request, const LootDropTable* table,
                                     std::span<const CardID> ignoreIDs) const {
    return Draw().GetRandomCard(request, table, ignoreIDs);
}

CardID CardController::GetRandomAllyID() const {
    return Draw().GetRandomAllyID();
}

CardID CardController::ReplaceIfMaxLevel(CardID id, std::span<const CardID> ignoreIDs, int recursionProtection) const {
    return Draw().ReplaceIfMaxLevel(id, ignoreIDs, recursionProtection);
}

}  // namespace game
