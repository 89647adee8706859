#include "game/economy/bags/RouletteBagUI.h"

#include "game/GameBalance.h"
#include "game/GameController.h"
#include "game/GameSettings.h"

namespace game {

REGISTER(RouletteBagUI);

void RouletteBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    rewardText->SetText(gameSettings().Balance().bonusPickup.rouletteBagReward);
}

void RouletteBagUI::AcceptRouletteBag() {
    gameController->AcceptRouletteBag();
}

}  // namespace game
