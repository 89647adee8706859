/*
 * Shows the number of levels on offer when the page opens and passes an accepted offer on to the
 * ads part.
 */
#include "game/economy/bags/RouletteBagUI.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(RouletteBagUI);

void RouletteBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    rewardText->SetText(controllers->gameSettings->Balance().bonusPickup.rouletteBagReward);
}

void RouletteBagUI::AcceptRouletteBag() {
    controllers->ads->AcceptRouletteBag();
}

}  // namespace game
