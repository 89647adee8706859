#include "game/economy/boosts/MoneyBonusOverview.h"

#include "game/hub/GameController.h"

namespace game {

REGISTER(MoneyBonusOverview);

void MoneyBonusOverview::AcceptMoneyBonus() {
    if (NotAllowedToAccept()) return;
    PlayButtonSound();
    gameController->AcceptMoneyBonus();
}

}  // namespace game
