#include "game/economy/boosts/MoneyBonusOverview.h"

#include "game/core/GameController.h"

namespace game {

REGISTER(MoneyBonusOverview);

void MoneyBonusOverview::AcceptMoneyBonus() {
    if (NotAllowedToAccept()) return;
    PlayButtonSound();
    gameController->AcceptMoneyBonus();
}

}  // namespace game
