/*
 * Logs the money bag's appearance and opens its screen on a tap; it sets no deadline of its own.
 */
#include "game/economy/bags/MoneyBag.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/AdPlacement.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(MoneyBag);

void MoneyBag::OnShown() {
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::Moneybag);
}

void MoneyBag::OnTapped() {
    controllers->infoBox->PushMoneyBag();
}

}  // namespace game
