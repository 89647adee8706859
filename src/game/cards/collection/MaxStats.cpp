/*
 * Gathers a family's best figures card by card. Damage and dot damage are kept per rarity, the
 * rest across the family. Include never resets a figure, so a recount has to start from a fresh
 * MaxStats.
 */
#include "game/cards/collection/MaxStats.h"

#include "game/battle/towers/stats/TowerSetup.h"

namespace game {

namespace {

// One switch serves both reads and writes, as the fields deduce as const when a const method
// passes them.
auto& OfRarity(CardRarity rarity, auto& common, auto& rare, auto& epic, auto& legendary) {
    switch (rarity) {
        case CardRarity::Rare: return rare;
        case CardRarity::Epic: return epic;
        case CardRarity::Legendary: return legendary;
        default: return common;
    }
}

template <class T>
void Raise(T& maximum, T value) {
    maximum = std::max(maximum, value);
}

}  // namespace

float MaxStats::GetDamage(CardRarity rarity) const {
    return OfRarity(rarity, damageCommon, damageRare, damageEpic, damageLegendary);
}

float MaxStats::GetDotDamage(CardRarity rarity) const {
    return OfRarity(rarity, dotDamageCommon, dotDamageRare, dotDamageEpic, dotDamageLegendary);
}

void MaxStats::Include(const TowerSetup& card, int maxLevel) {
    const TowerStatistics& stats = card.stats;
    Raise(OfRarity(card.Rarity(), damageCommon, damageRare, damageEpic, damageLegendary),
          stats.damage.GetMaxDamage(maxLevel));
    Raise(OfRarity(card.Rarity(), dotDamageCommon, dotDamageRare, dotDamageEpic, dotDamageLegendary),
          stats.dotDamage.GetMaxDamage(maxLevel));
    // Starts at infinity, so the first card sets it; 0.8 and then 0.5 leaves 0.5.
    speed = std::min(speed, stats.speed.max);
    Raise(speedMinimum, stats.speed.min);
    Raise(range, stats.range.max);
    Raise(splash, stats.splash.max);
    Raise(stun, stats.stun.max);
    Raise(slow, stats.slow.max);
    Raise(moneyBoost, stats.moneyBoost.max);
    Raise(dotSteps, stats.dotSteps);
    // A zero would win the minimum for the whole family, so it is passed over: 0, 0.5 and 0.25
    // leave 0.25.
    if (stats.dotInterval > 0) dotInterval = std::min(dotInterval, stats.dotInterval);
    Raise(dotIntervalMinimum, stats.dotInterval);
}

}  // namespace game
