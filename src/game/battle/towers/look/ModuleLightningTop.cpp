/*
 * Runs the base module's reaction to a fire state first, then raises isFullyCharged, true only for
 * Ready.
 */
#include "game/battle/towers/look/ModuleLightningTop.h"

#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/look/TowerModuleCore.h"

namespace game {

REGISTER(ModuleLightningTop);

void ModuleLightningTop::OnTowerFireStateChange(TowerFireState state) {
    TowerModuleCore::OnTowerFireStateChange(state);
    isFullyCharged.Invoke(state == TowerFireState::Ready);
}

}  // namespace game
