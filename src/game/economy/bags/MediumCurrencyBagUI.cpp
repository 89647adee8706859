/*
 * Fills in the crystal reward when the page opens and passes an accepted offer on to the ads part.
 */
#include "game/economy/bags/MediumCurrencyBagUI.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(MediumCurrencyBagUI);

void MediumCurrencyBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    // Read at each opening, so the text follows the balance in force then.
    rewardText->SetText(controllers->gameSettings->Balance().bonusPickup.mediumCurrencyBagReward);
}

void MediumCurrencyBagUI::AcceptMediumCurrencyBag() {
    PlayButtonSound();
    controllers->ads->AcceptMediumCurrencyBag();
}

}  // namespace game
