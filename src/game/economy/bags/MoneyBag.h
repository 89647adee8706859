#pragma once

#include "game/Prelude.h"
#include "game/economy/bags/BonusPickup.h"

namespace game {

// The bag of money. It stays until it is paid or the player moves on to the boss.
class MoneyBag : public BonusPickup {
    HUB_PARTS(infoBox);

private:
    void OnShown() override;
    void OnTapped() override;
};

}  // namespace game
