/*
 * Hands the player's accept to the ads service, unless the boost's timer is already above its
 * limit.
 */
#include "game/economy/boosts/MoneyBonusOverview.h"

#include "game/base/BaseGameController.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(MoneyBonusOverview);

void MoneyBonusOverview::AcceptMoneyBonus() {
    if (NotAllowedToAccept()) return;
    PlayButtonSound();
    controllers->ads->boosts.AcceptMoneyBonus();
}

}  // namespace game
