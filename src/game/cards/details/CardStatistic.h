#pragma once

#include "game/Prelude.h"

namespace game {

class CardController;
class TowerCardState;

NAMED_ENUM(StatisticType, Damage, DotDamage, Speed, Range, Splash, DotSteps, DotInterval, Stun, Slow, Money);

// One statistic of a tower card as the card screens show it: damage scaled up for display, everything else as a
// percentage of the best in the card's family.
class CardStatistic {
public:
    CardStatistic(const CardController& cards, const TowerCardState& card, StatisticType type);

    // At a zero-based card level. Intervals count down from the family's slowest, so that more is always better.
    float GetStatValue(int level) const;
    float GetStatMax() const;
    // 0 for a statistic that no card of the family has.
    int Displayed(int level) const;

private:
    const CardController& cards;
    const TowerCardState& card;
    StatisticType type;
};

}  // namespace game
