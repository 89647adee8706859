/*
 * Shows what the money bag is worth when its page opens and passes an accepted offer on to the ads
 * part.
 */
#include "game/economy/bags/MoneyBagUI.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/economy/Economy.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(MoneyBagUI);

void MoneyBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    CalculateMoneyReward();
}

void MoneyBagUI::CalculateMoneyReward() {
    const auto towerPrices = static_cast<float>(controllers->gameSettings->Balance().bonusPickup.moneyBagReward);
    // With a setting of 5 and the next tower at 200, the page shows 1000.
    onSetReward.Invoke(controllers->economy->GetRoulettePrice(towerPrices).ValueString());
}

void MoneyBagUI::AcceptMoneyBag() {
    controllers->ads->AcceptMoneyBag();
}

}  // namespace game
