/*
 * Computes a tower card's figures afresh on each call from its setup, so a level change needs no
 * refresh. Damage depends on level, maxLevel and cohort, the other graded figures interpolate by
 * CurrentStep(), and the dot steps, dot interval and bounce ignore the level.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardState.h"
#include "game/base/values/BigValue.h"
#include "game/battle/towers/stats/TowerSetup.h"

namespace game {

// A tower card with its statistics at the card's own level. Tower levels and boons come on top of these.
class TowerCardState : public CardState {
public:
    TowerCardState(TowerType type, std::shared_ptr<CardData> data, std::shared_ptr<TowerSetup> definition,
                   int maxLevel);

    // Without a setup this gives one shared, default-built set, so the getters below need no null
    // check.
    const TowerStatistics& Stats() const;
    float Damage() const { return Stats().Damage(Cohort()).GetDamage(Level(), maxLevel); }
    float DotDamage() const { return Stats().DOTDamage(Cohort()).GetDamage(Level(), maxLevel); }
    float Speed() const { return Stats().speed.Lerp(CurrentStep()); }
    float Range() const { return Stats().range.Lerp(CurrentStep()); }
    float Splash() const { return Stats().splash.Lerp(CurrentStep()); }
    float Stun() const { return Stats().stun.Lerp(CurrentStep()); }
    float Slow() const { return Stats().slow.Lerp(CurrentStep()); }
    float Money() const { return Stats().moneyBoost.Lerp(CurrentStep()); }
    int DotSteps() const { return Stats().dotSteps; }
    float DotInterval() const { return Stats().dotInterval; }
    int Bounce() const { return Stats().bounce; }
    BigValue DPS() const override;

    TowerType towerType;
    // Taken from the setup at construction; assigning another towerSetup later leaves it as it
    // was.
    AttackType attackType;
    // May be null, in which case attackType is Normal.
    std::shared_ptr<TowerSetup> towerSetup;
};

}  // namespace game
