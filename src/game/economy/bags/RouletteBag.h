#pragma once

#include "game/Prelude.h"
#include "game/economy/bags/BonusPickup.h"

namespace game {

// The bag that levels up a tower of the stash. It vanishes after a few seconds of play.
class RouletteBag : public BonusPickup {
public:
    HUB_PARTS(infoBox, levelManager, run, stageActive, gameSettings);
    void HandleUpdate() override;

private:
    void OnShown() override;
    void OnTapped() override;

    double hideTime = 0;
};

}  // namespace game
