#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardSetup.h"
#include "game/base/identity/AttackType.h"
#include "game/base/identity/TowerType.h"
#include "game/battle/towers/attachers/AttacherScript.h"
#include "game/battle/towers/look/TowerModuleCore.h"
#include "game/battle/towers/look/TowerVisuals.h"
#include "game/battle/towers/stats/TowerStatistics.h"

namespace game {

NAMED_ENUM(TargetingType, None, AttackFirst, AttackNotAffected, AttackWeakest, AttackLast, TargetsAsPriority);

// The effect that a card's bullets leave once the tower's level is above `levelMinimum`.
struct Attacher {
    static constexpr void Describe(auto& d) { FIELDS(d, attacherPrefab, attacherBossPrefab, levelMinimum); }

    Ref<AttacherScript> attacherPrefab;
    Ref<AttacherScript> attacherBossPrefab;
    int levelMinimum = 0;
};

// The definition of a tower card: how its towers look, what they aim at, what they fire and how hard.
class TowerSetup : public CardSetup {
public:
    TowerSetup() : CardSetup(CardType::TOWER) {}

    const TowerStatistics& GetStats() const { return stats; }

    bool AllowedToTarget(TowerType creepResistance) const;
    // Lower comes first; -1 for a kind that is not listed.
    int GetTargetPriority(TowerType creepResistance) const;
    // Whether creeps of this kind walk.
    static bool IsBasicTarget(TowerType kind) { return kind < TowerType::AIR; }

    void Check() const;
    static constexpr void Describe(auto& d) {
        CardSetup::Describe(d);
        REQUIRED_FIELDS(d, lazyPhases, type, targetingBehaviour, stats);
        FIELDS(d, colourBase, overrideTurretAnimation, turretOverrideAnimator, overrideBaseAnimation);
        FIELDS(d, baseOverrideAnimator, attachers, attackType, targets, armorPiercing, moduleTurret, moduleBase);
    }

    Color colourBase;
    LazyTowerVisuals lazyPhases;
    bool overrideTurretAnimation = false;
    AnimatorController turretOverrideAnimator;
    bool overrideBaseAnimation = false;
    AnimatorController baseOverrideAnimator;
    // Highest `levelMinimum` first.
    std::vector<Attacher> attachers;
    TowerType type = TowerType::NONE;
    AttackType attackType = AttackType::Normal;
    TargetingType targetingBehaviour = TargetingType::None;
    // In order of priority. NONE stands for everything that walks, and so does an empty list.
    std::vector<TowerType> targets;
    bool armorPiercing = false;
    TowerStatistics stats;
    Ref<TowerModuleCore> moduleTurret;
    Ref<TowerModuleCore> moduleBase;
};

}  // namespace game
