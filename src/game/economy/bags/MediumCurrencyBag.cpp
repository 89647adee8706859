#include "game/economy/bags/MediumCurrencyBag.h"

#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(MediumCurrencyBag);

void MediumCurrencyBag::OnShown() {
    Analytics::LogRV(Analytics::RVLogType::Shown, AdPlacement::MediumCurrencyBag);
    hideTime = gameController->GameTime() + gameSettings().bonusPickup.mediumCurrencyBagShowDuration;
}

void MediumCurrencyBag::OnTapped() {
    gameController->infoBox->PushMediumCurrencyBag();
}

void MediumCurrencyBag::HandleUpdate() {
    if (Shown() && hideTime <= gameController->GameTime()) gameController->levelManager->CloseMediumCurrencyBag();
}

}  // namespace game
