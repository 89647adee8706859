/*
 * Fills a popup with the icon and texts of the stage's next spot, then plays its effects on
 * opening and reports the claim on closing. SetData reads the next spot at the moment of the call,
 * so it belongs before that spot is opened.
 */
#include "game/battle/towers/spots/UI_UnlockPopup.h"

#include "game/battle/stage/StageScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(UI_UnlockPopup);

void UI_UnlockPopup::SetData(UnlockType type) {
    unlockType = type;
    if (type != UnlockType::LOCATION) return;
    const Ref<TowerLocationScript> spot = controllers->stageActive->GetNextUnlockLocation();
    // With no spot left to open, the icon and texts keep what they had, though unlockType is
    // already set.
    if (!spot) return;

    icon->color = Color::White();
    icon->sprite =
        spot->isStash ? controllers->artSettings->levelUpStashIcon : controllers->artSettings->levelUpSpotIcon;
    titleText->SetText((spot->isStash ? controllers->gameSettings->levelUpStashTitle : locationTitleText).Text());
    infoText->SetText((spot->isStash ? controllers->gameSettings->levelUpStashInfo : locationInfoText).Text());
}

bool UI_UnlockPopup::WaitForConditions() const {
    return InfoUI()->ShouldHoldLevelUp();
}

void UI_UnlockPopup::OpenPage() {
    InfoPopup::OpenPage();
    starParticles->Play();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::LevelUp);
}

void UI_UnlockPopup::Close() {
    // A refused close neither raises onClaimed nor logs the guide step, so both happen only with a
    // real close.
    if (!AllowedToClose()) return;
    ForceClose();
    onClaimed.Invoke();
    Analytics::LogGuide("guide9");
}

}  // namespace game
