/*
 * Derives both which creeps a tower may shoot and in what order from the one list `targets`, and
 * rejects a card whose family, numbers or attacher order do not hold together.
 */
#include "game/battle/towers/stats/TowerSetup.h"

#include "game/base/identity/CardIDFwd.h"
namespace game {

REGISTER(TowerSetup);

bool TowerSetup::AllowedToTarget(TowerType creepResistance) const {
    if (targets.empty()) return IsBasicTarget(creepResistance);
    const auto lists = [this](TowerType kind) { return algo::Find(targets, kind) != targets.end(); };
    // NONE in the list admits every kind below AIR, any other entry only itself, so {NONE, AIR}
    // takes walkers and AIR.
    return (IsBasicTarget(creepResistance) && lists(TowerType::NONE)) || lists(creepResistance);
}

int TowerSetup::GetTargetPriority(TowerType creepResistance) const {
    if (targets.empty()) return 0;
    const auto found = algo::Find(targets, creepResistance);
    return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

void TowerSetup::Check() const {
    Require(type == GetTowerType(cardID), "the type is not the family of the card's id");
    Require(stats.speed.min > 0 && stats.speed.max > 0, "the speed must be above 0");
    Require(stats.range.min > 0 && stats.range.max > 0, "the range must be above 0");
    Require(targetingBehaviour != TargetingType::None, "a tower without a targeting behaviour never fires");
    // Equal levels pass, as only a rise from one entry to the next breaks the order.
    Require(algo::IsSorted(attachers, std::greater(), &Attacher::levelMinimum),
            "attachers go from the highest levelMinimum down");
}

}  // namespace game
