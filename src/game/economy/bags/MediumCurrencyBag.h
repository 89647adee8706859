#pragma once

#include "game/Prelude.h"
#include "game/economy/bags/BonusPickup.h"

namespace game {

// The bag of crystals. It vanishes after a few seconds of play.
class MediumCurrencyBag : public BonusPickup {
public:
    HUB_PARTS(infoBox, levelManager, run, gameSettings);
    void HandleUpdate() override;

private:
    void OnShown() override;
    void OnTapped() override;

    double hideTime = 0;
};

}  // namespace game
