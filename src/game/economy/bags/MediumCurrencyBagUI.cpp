#include "game/economy/bags/MediumCurrencyBagUI.h"

#include "game/GameBalance.h"
#include "game/GameController.h"
#include "game/GameSettings.h"

namespace game {

REGISTER(MediumCurrencyBagUI);

void MediumCurrencyBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    rewardText->SetText(gameSettings().Balance().bonusPickup.mediumCurrencyBagReward);
}

void MediumCurrencyBagUI::AcceptMediumCurrencyBag() {
    PlayButtonSound();
    gameController->AcceptMediumCurrencyBag();
}

}  // namespace game
