/*
 * Starts a countdown when the pop-up opens and closes the pop-up when it runs out.
 */
#include "game/battle/stage/screens/RetryGroup.h"

#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(RetryGroup);

void RetryGroup::OpenPage() {
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    timeBonusGroupRetryPopUpVisible = controllers->gameSettings->adSettings->lengthBonusPopUpVisible;
    InfoPopup::OpenPage();
}

void RetryGroup::Close() {
    InfoPopup::Close();
    // Below 0 the countdown is off, so a pop-up closed early is not closed again by a later
    // update.
    timeBonusGroupRetryPopUpVisible = -1;
}

void RetryGroup::HandleUpdate() {
    if (timeBonusGroupRetryPopUpVisible > 0 && (timeBonusGroupRetryPopUpVisible -= Time::Delta()) <= 0) Close();
}

}  // namespace game
