#include "game/economy/bags/MoneyBagUI.h"

#include "game/battle/stage/balance/GameBalance.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(MoneyBagUI);

void MoneyBagUI::OpenPage() {
    BonusPickupUI::OpenPage();
    CalculateMoneyReward();
}

void MoneyBagUI::CalculateMoneyReward() {
    const auto towerPrices = static_cast<float>(gameSettings().Balance().bonusPickup.moneyBagReward);
    onSetReward.Invoke(gameController->GetRoulettePrice(towerPrices).ValueString());
}

void MoneyBagUI::AcceptMoneyBag() {
    gameController->AcceptMoneyBag();
}

}  // namespace game
