#include "game/battle/stage/StageController.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/stats/TowerMaxStats.h"
#include "game/cards/ItemCardSetup.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardController.h"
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

CardID PickFrom(std::span<const CardID> ids, CardID fallback) {
    return ids.empty() ? fallback : ids[Random::Range(0, static_cast<int>(ids.size()))];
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
    for (CardRarity rarity : kRarities)
        rarityCards[rarity] = SetOf(
            availableCards, [&](const CardSetup& card) { return card.lootboxDropable && card.Rarity() == rarity; });
    for (TowerType family : kFamilies)
        familyCards[family] =
            SetOf(availableTowerCards, [&](const CardSetup& card) { return GetTowerType(card.cardID) == family; });
    allyCards = SetOf(availableAllies, [](const CardSetup&) { return true; });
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

BigValue CardController::GetCardValue(CardID id) const {
    const auto item = std::dynamic_pointer_cast<ItemCardSetup>(GetDefinition(id));
    return item ? item->GetCardValue(*gameController) : BigValue();
}

int CardController::StagesVisited() const {
    return controllers->stageController->StagesVisited();
}

void CardController::SetFallbackCards(CardID random, CardID newCard, CardID duplicate) {
    fallbackCardRandom = random;
    fallbackCardNew = newCard;
    fallbackCardDuplicate = duplicate;
}

CardID CardController::GetRandomCard(CardRarity request, const LootDropTable* table,
                                     std::span<const CardID> ignoreIDs) const {
    if (request == CardRarity::Ally) return GetRandomAllyID();
    if (request == CardRarity::DropTable)
        request = (table ? *table : gameSettings().lootboxes->defaultDropTable).GetRandomRarity();
    if (request == CardRarity::All) request = kRarities[Random::Range(0, static_cast<int>(kRarities.size()))];
    const bool towersOnly = IsNewRequest(request) || IsDuplicateRequest(request);
    return ReplaceIfMaxLevel(towersOnly ? DrawTowerCard(request) : DrawByRarity(request, ignoreIDs), ignoreIDs);
}

CardID CardController::GetRandomAllyID() const {
    return PickFrom(allyCards.cards, fallbackCardRandom);
}

CardID CardController::DrawByRarity(CardRarity rarity, std::span<const CardID> ignoreIDs) const {
    const CardSet& set = rarityCards.At(PlainRarity(rarity).value_or(CardRarity::Common));
    std::vector<CardID> candidates;
    for (CardID id : set.GetUnlocked(StagesVisited()))
        if (std::find(ignoreIDs.begin(), ignoreIDs.end(), id) == ignoreIDs.end()) candidates.push_back(id);
    return PickFrom(candidates, fallbackCardRandom);
}

CardID CardController::DrawTowerCard(CardRarity request) const {
    const bool wantsNew = IsNewRequest(request);
    std::vector<CardID> candidates;
    for (int rarity = static_cast<int>(*PlainRarity(request)); rarity > 0 && candidates.empty(); --rarity)
        for (const auto& tower : availableTowerCards) {
            if (!tower->lootboxDropable || static_cast<int>(tower->Rarity()) != rarity) continue;
            if (wantsNew ? CheckIfNew(*tower) : CheckIfUseful(*tower)) candidates.push_back(tower->cardID);
        }
    return PickFrom(candidates, wantsNew ? fallbackCardNew : fallbackCardDuplicate);
}

bool CardController::CheckIfNew(const CardSetup& definition) const {
    const auto card = GetCard(definition.cardID);
    return (!card || card->IsNew()) && StagesVisited() >= definition.stageUnlock;
}

bool CardController::CheckIfUseful(const CardSetup& definition) const {
    const auto card = GetCardState(definition.cardID);
    return card->data && !card->data->IsNew() && !card->IsMaxedOut();
}

CardID CardController::ReplaceIfMaxLevel(CardID id, std::span<const CardID> ignoreIDs, int recursionProtection) const {
    for (;; --recursionProtection) {
        const auto card = GetCardState(id);
        if (!card || !card->data) return id;
        const int levelsLeft = card->maxLevel - card->Level();
        if (levelsLeft > 1 || (levelsLeft == 1 && !card->GetHasEnoughDuplicates())) return id;
        if (recursionProtection < 0) return fallbackCardRandom;
        id = DrawByRarity(card->GetRarity(), ignoreIDs);
    }
}

}  // namespace game
