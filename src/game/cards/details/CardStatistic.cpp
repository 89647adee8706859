/*
 * Turns a tower card's raw statistics into numbers for which more is better and which cards of one
 * family can share a scale. GetStatValue reads the card at a given level, GetStatMax reads the
 * family's reference value, and Displayed combines the two into the integer on screen.
 */
#include "game/cards/details/CardStatistic.h"

#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameSettings.h"

namespace game {

// Keeps references to the controller and the card, so both must outlive this object; it suits a
// short-lived local.
CardStatistic::CardStatistic(const CardController& cards, const TowerCardState& card, StatisticType type)
    : cards(cards), card(card), type(type) {}

float CardStatistic::GetStatValue(int level) const {
    const TowerStatistics& stats = card.Stats();
    // The casts matter: integer division would give 0 for every level below the maximum. Level 3
    // of 12 gives 0.25, a quarter of the way along each range.
    const float step = static_cast<float>(level) / static_cast<float>(card.maxLevel);
    switch (type) {
        case StatisticType::Damage: return stats.Damage(card.Cohort()).GetDamage(level, card.maxLevel);
        case StatisticType::DotDamage: return stats.DOTDamage(card.Cohort()).GetDamage(level, card.maxLevel);
        // With a family slowest of 2.0, a card at 1.5 yields 0.5 and the slowest card yields 0.
        case StatisticType::Speed: return std::abs(GetStatMax() - stats.speed.Lerp(step));
        case StatisticType::Range: return stats.range.Lerp(step);
        case StatisticType::Splash: return stats.splash.Lerp(step);
        case StatisticType::DotSteps: return static_cast<float>(stats.dotSteps);
        case StatisticType::DotInterval: return std::abs(GetStatMax() - stats.dotInterval);
        case StatisticType::Stun: return stats.stun.Lerp(step);
        case StatisticType::Slow: return stats.slow.Lerp(step);
        case StatisticType::Money: return stats.moneyBoost.Lerp(step);
    }
    return 0;
}

float CardStatistic::GetStatMax() const {
    // The reference depends on the tower type; for the two damage kinds it also depends on the
    // card's rarity.
    const MaxStats& best = cards.GetMaxStats(card.towerType);
    switch (type) {
        case StatisticType::Damage: return best.GetDamage(card.GetRarity());
        case StatisticType::DotDamage: return best.GetDotDamage(card.GetRarity());
        case StatisticType::Speed: return best.speedMinimum;
        case StatisticType::Range: return best.range;
        case StatisticType::Splash: return best.splash;
        case StatisticType::DotSteps: return static_cast<float>(best.dotSteps);
        case StatisticType::DotInterval: return best.dotIntervalMinimum;
        case StatisticType::Stun: return best.stun;
        case StatisticType::Slow: return best.slow;
        case StatisticType::Money: return best.moneyBoost;
    }
    return 0;
}

int CardStatistic::Displayed(int level) const {
    const float value = GetStatValue(level);
    if (type == StatisticType::Damage || type == StatisticType::DotDamage)
        return FloorToInt(value * cards.multiplierStatisticCard());
    // Rounds down, so a range of 2 against a best of 3 shows 66. The check also keeps a zero
    // maximum out of the division.
    return GetStatMax() > 0 ? FloorToInt(value / GetStatMax() * 100) : 0;
}

}  // namespace game
