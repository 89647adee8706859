#include "game/economy/bags/MoneyBagUI.h"

#include "game/battle/stage/balance/GameBalance.h"
#include "game/economy/Economy.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(MoneyBagUI);

void MoneyBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    CalculateMoneyReward();
}

void MoneyBagUI::CalculateMoneyReward() {
    const auto towerPrices = static_cast<float>(gameSettings().Balance().bonusPickup.moneyBagReward);
    onSetReward.Invoke(gameController->economy->GetRoulettePrice(towerPrices).ValueString());
}

void MoneyBagUI::AcceptMoneyBag() {
    gameController->ads->AcceptMoneyBag();
}

}  // namespace game
