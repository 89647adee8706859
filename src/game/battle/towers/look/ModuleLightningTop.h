#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/GameBehaviour.h"
#include "game/battle/towers/TowerFireState.h"
#include "game/battle/towers/look/TowerModuleCore.h"

namespace game {

// The coil of a lightning tower, which crackles while it waits with a full charge.
class ModuleLightningTop : public TowerModuleCore {
public:
    void OnTowerFireStateChange(TowerFireState state) override;

    static constexpr void Describe(auto& d) {
        TowerModuleCore::Describe(d);
        FIELDS(d, isFullyCharged);
    }

private:
    BoolEvent isFullyCharged;
};

}  // namespace game
