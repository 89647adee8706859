/*
 * Logs the crystal bag's appearance, opens its screen on a tap and asks the level manager to close
 * it when its time is up.
 */
#include "game/economy/bags/MediumCurrencyBag.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/AdPlacement.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(MediumCurrencyBag);

void MediumCurrencyBag::OnShown() {
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::MediumCurrencyBag);
    // A deadline in game time, not a countdown: shown at 100 with a duration of 8, the bag closes
    // at the first update at or after 108.
    hideTime = controllers->run.GameTime() + controllers->gameSettings->bonusPickup.mediumCurrencyBagShowDuration;
}

void MediumCurrencyBag::OnTapped() {
    controllers->infoBox->PushMediumCurrencyBag();
}

void MediumCurrencyBag::HandleUpdate() {
    if (Shown() && hideTime <= controllers->run.GameTime()) controllers->levelManager->CloseMediumCurrencyBag();
}

}  // namespace game
