/*
 * Ranks the tower families by an estimate of their best card's worth and turns the ranking into
 * one wish at most per call. ChooseCardWish first lets FindSelection compare the fielded cards
 * with the champions by present worth. When there is nothing to change, it looks for an upgrade,
 * now ranking by the level that spare copies could pay for. Champions serves both rankings, which
 * differ in the Measure it is given. The wish is returned for the caller to carry out; nothing is
 * selected or bought here.
 */
#include "playtest/autoplay/CardPlan.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/CardID.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"

namespace playtest {
namespace {

using namespace game;
using Card = std::shared_ptr<TowerCardState>;
using Measure = double (*)(const TowerCardState&);

// What each further target, each unit of blast radius and a full slow are guessed to add to a card's bare damage.
constexpr double kWorthOfTarget = 0.15;
constexpr double kWorthOfSplash = 0.15;
constexpr double kWorthOfSlow = 1;
// Changing a family is a bother, so the newcomer has to be clearly better.
constexpr double kWorthOfStaying = 1.4;
// A factor, not a sum, large enough to lift a needed family over ordinary differences in worth.
constexpr double kWorthOfBeingNeeded = 1e6;

double WorthAt(const TowerCardState& card, int level) {
    const TowerStatistics& stats = card.Stats();
    const CohortType cohort = card.Cohort();
    const double damage =
        stats.Damage(cohort).GetDamage(level, card.maxLevel) + stats.DOTDamage(cohort).GetDamage(level, card.maxLevel);
    // The bare damage already covers the first target, hence the minus one: three targets with no
    // bounce, splash or slow give 1 + 0.15 * 2 = 1.3.
    const double effects = 1 + kWorthOfTarget * (stats.targetCount - 1 + stats.bounce) +
                           kWorthOfSplash * card.Splash() + kWorthOfSlow * card.Slow();
    // Speed is a divisor here: doubling it halves the worth, while doubling the range doubles it.
    return damage / card.Speed() * card.Range() * effects;
}

double Worth(const TowerCardState& card) {
    return WorthAt(card, card.Level());
}

// The worth at the level that the card's spare copies would pay for.
double Promise(const TowerCardState& card) {
    // A hub has to be current, because the prices come from its settings.
    const GameSettings& settings = *PartsOf(*HubControls::Current()).gameSettings;
    int level = card.Level();
    // Spends the copies level by level and leaves crystals out of account. With 10 spare copies
    // and prices of 2, 4 and 8, two levels are paid, 4 copies remain and the third price ends the
    // loop.
    for (std::uint32_t copies = card.Available(); level < card.maxLevel; ++level) {
        const CardLevelUpRequirement* price = settings.GetCardLevelUpRequirement(*card.definition, level + 2);
        if (!price || price->duplicatesNeeded > copies) break;
        copies -= price->duplicatesNeeded;
    }
    return WorthAt(card, level);
}

// The best card of each family, the most useful family first.
std::vector<Card> Champions(const CardController& cards, std::span<const TowerType> enemies, Measure worth) {
    OrderedMap<TowerType, Card> best;
    // Fielded cards go in first, and a rival must be strictly better to displace one, so a tie
    // changes nothing.
    for (const Card& active : cards.filledSlots()) best[active->towerType] = active;
    for (const auto& definition : cards.availableTowerCards) {
        const Card card = cards.GetAvailableTowerCardSetup(definition->cardID);
        // Skipping comes before best[] creates an entry, so a family without a usable card never
        // leaves a null champion for the sort to trip over.
        if (!card || definition->stageUnlock > cards.StagesVisited()) continue;
        Card& champion = best[card->towerType];
        if (!champion || worth(*card) > worth(*champion)) champion = card;
    }

    const auto usefulness = [&](const Card& card) {
        const TowerType family = card->towerType;
        // Nothing else can hit a flyer.
        const bool isNeeded = family == TowerType::AIR && engine::algo::Count(enemies, family) > 0;
        // The staying bonus belongs to the family, not to the card. A fielded family worth 100
        // counts as 140, so a newcomer at 130 stays out and one at 150 gets in; a better card of
        // the same family needs no such margin.
        return worth(*card) * (isNeeded ? kWorthOfBeingNeeded : 1) *
               (cards.HasActiveCard(family) ? kWorthOfStaying : 1);
    };
    std::vector<Card> champions;
    for (const auto& entry : best) champions.push_back(entry.second);
    engine::algo::StableSort(champions, [&](const Card& a, const Card& b) { return usefulness(a) > usefulness(b); });
    return champions;
}

std::optional<CardWish> FindSelection(const CardController& cards, std::span<const TowerType> enemies) {
    const std::vector<Card> champions = Champions(cards, enemies, Worth);
    const auto bench = champions.begin() + std::min<std::ptrdiff_t>(CardController::kSlotCount, std::ssize(champions));
    // The highest ranked of the fielded families that missed the cut; it is the one to give up its
    // slot.
    const auto leaving =
        std::find_if(bench, champions.end(), [&](const Card& card) { return cards.HasActiveCard(card->towerType); });
    for (const Card& card :
         std::span<const Card>(champions).first(static_cast<std::size_t>(bench - champions.begin()))) {
        // A better card of a fielded family takes that family's own slot, so the wish names no
        // card to replace.
        const Card active = cards.GetActiveSlot(card->towerType);
        if (active && active->CardIDeither() != card->CardIDeither())
            return CardWish{card->CardIDeither(), CardWish::Deed::Select};
        // With four slots and the ranking A B C D E, where E is fielded and C is not, C is wished
        // for in place of E.
        if (!active && leaving != champions.end())
            return CardWish{card->CardIDeither(), CardWish::Deed::Select,
                            cards.GetActiveSlot((*leaving)->towerType)->CardIDeither()};
    }
    return std::nullopt;
}

}  // namespace

std::optional<CardWish> ChooseCardWish(const CardController& cards, std::span<const TowerType> enemies) {
    if (auto selection = FindSelection(cards, enemies)) return selection;
    std::vector<CardID> wanted{CardID::C_Roulette, CardID::C_Stash};
    std::vector<Card> promising = Champions(cards, enemies, Promise);
    if (std::ssize(promising) > CardController::kSlotCount) promising.resize(CardController::kSlotCount);
    for (const Card& card : promising) wanted.push_back(card->CardIDeither());
    // The order is the priority: the two fixed cards come before the promising towers, and the
    // first that can be paid for is returned.
    for (const CardID id : wanted) {
        const auto card = cards.GetCardState(id);
        if (!cards.HasCard(id) || card->IsMaxLevel() || !card->GetHasEnoughDuplicates()) continue;
        // A tower card that is too dear is passed over, and a later one may still be bought.
        if (card->CanAffordLevelUp()) return CardWish{id};
        // Nothing is worth as much as the workshop, so the crystals are saved for it.
        if (id == CardID::C_Roulette) break;
    }
    return std::nullopt;
}

}  // namespace playtest
