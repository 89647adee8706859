#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Turns the signs of a boss wave on and off: the glow around the screen and the tint of the road.
class BossFXController : public GameBehaviour {
public:
    void OnBossStage();
    void OnBossDefeated();
    void OnPlayerLost();

    HUB_PARTS(inGameMenu, stageActive);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, pathColorOverride);
    }

private:
    Color pathColorOverride;
};

}  // namespace game
