#include "game/economy/boosts/MoneyBonusOverview.h"

#include "game/hub/GameController.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(MoneyBonusOverview);

void MoneyBonusOverview::AcceptMoneyBonus() {
    if (NotAllowedToAccept()) return;
    PlayButtonSound();
    gameController->ads->AcceptMoneyBonus();
}

}  // namespace game
