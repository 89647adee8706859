/*
 * Builds a tower card's state from its setup and derives its damage per second, coping with a card
 * that has no setup.
 */
#include "game/battle/towers/stats/TowerCardState.h"

namespace game {

// definition is read for the base and for attackType before it is moved. Members initialise in
// declaration order, so towerSetup must stay declared after attackType.
TowerCardState::TowerCardState(TowerType type, std::shared_ptr<CardData> data, std::shared_ptr<TowerSetup> definition,
                               int maxLevel)
    : CardState(CardType::TOWER, std::move(data), definition, maxLevel),
      towerType(type),
      attackType(definition ? definition->attackType : AttackType::Normal),
      towerSetup(std::move(definition)) {}

const TowerStatistics& TowerCardState::Stats() const {
    static const TowerStatistics undefined;
    return towerSetup ? towerSetup->stats : undefined;
}

BigValue TowerCardState::DPS() const {
    // Speed divides, so it acts as the time between hits: damage 10.2 and dot 3.5 at speed 0.5
    // give (11 + 4) / 0.5 = 30.
    if (Speed() <= 0) return {};
    return std::ceil((std::ceil(Damage()) + std::ceil(DotDamage())) / Speed());
}

}  // namespace game
