#include "playtest/autoplay/CardPlan.h"

#include "game/battle/towers/stats/TowerCardState.h"
#include "game/battle/towers/stats/TowerSetup.h"

namespace playtest {
namespace {

using namespace game;
using Card = std::shared_ptr<TowerCardState>;

// What a card's effects are guessed to add to its bare damage, for each step of rarity.
constexpr double kWorthOfRarity = 0.25;
// Changing a family is a bother, so the newcomer has to be clearly better.
constexpr double kWorthOfStaying = 1.6;
constexpr double kWorthOfBeingNeeded = 1e6;

BigValue Worth(const TowerCardState& card) {
    return card.DPS() * BigValue(1 + kWorthOfRarity * static_cast<int>(card.GetRarity()));
}

// The best card of each family, the most useful family first.
std::vector<Card> Champions(const CardController& cards, std::span<const TowerType> enemies) {
    OrderedMap<TowerType, Card> best;
    for (const Card& active : cards.filledSlots()) best[active->towerType] = active;
    for (const auto& definition : cards.availableTowerCards) {
        const Card card = cards.GetAvailableTowerCardSetup(definition->cardID);
        if (!card || definition->stageUnlock > cards.StagesVisited()) continue;
        Card& champion = best[card->towerType];
        if (!champion || Worth(*card) > Worth(*champion)) champion = card;
    }

    const auto usefulness = [&](const Card& card) {
        const TowerType family = card->towerType;
        const bool isCounter = family == TowerType::AIR || family == TowerType::AB;
        const double need = !isCounter ? 1 : std::ranges::count(enemies, family) > 0 ? kWorthOfBeingNeeded : 0.5;
        return Worth(*card) * BigValue(need * (cards.HasActiveCard(family) ? kWorthOfStaying : 1));
    };
    std::vector<Card> champions;
    for (const auto& entry : best) champions.push_back(entry.second);
    std::ranges::stable_sort(champions, [&](const Card& a, const Card& b) { return usefulness(a) > usefulness(b); });
    return champions;
}

std::optional<CardWish> FindSelection(const CardController& cards, std::span<const TowerType> enemies) {
    const std::vector<Card> champions = Champions(cards, enemies);
    const auto bench = champions.begin() + std::min<std::ptrdiff_t>(CardController::kSlotCount, std::ssize(champions));
    const auto leaving = std::find_if(bench, champions.end(), [&](const Card& card) { return cards.HasActiveCard(card->towerType); });
    for (const Card& card : std::span(champions.begin(), bench)) {
        const Card active = cards.GetActiveSlot(card->towerType);
        if (active && active->CardIDeither() != card->CardIDeither()) return CardWish{card->CardIDeither(), CardWish::Deed::Select};
        if (!active && leaving != champions.end())
            return CardWish{card->CardIDeither(), CardWish::Deed::Select, cards.GetActiveSlot((*leaving)->towerType)->CardIDeither()};
    }
    return std::nullopt;
}

}  // namespace

std::optional<CardWish> ChooseCardWish(const CardController& cards, std::span<const TowerType> enemies) {
    if (auto selection = FindSelection(cards, enemies)) return selection;
    std::vector<CardID> inUse{CardID::C_Roulette, CardID::C_Stash};
    for (const Card& active : cards.filledSlots()) inUse.push_back(active->CardIDeither());
    for (const CardID id : inUse) {
        const auto card = cards.GetCardState(id);
        if (cards.HasCard(id) && !card->IsMaxLevel() && card->CanLevelUp()) return CardWish{id};
    }
    return std::nullopt;
}

}  // namespace playtest
