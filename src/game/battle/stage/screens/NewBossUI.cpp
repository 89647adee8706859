/*
 * Fills the boss pop-up's picture and texts before the base class opens it, skipping whichever of
 * them is not bound.
 */
#include "game/battle/stage/screens/NewBossUI.h"

#include "game/battle/stage/creeps/EnemyVisual.h"
#include "game/hub/ArtSettings.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(NewBossUI);

void NewBossUI::OpenPage() {
    if (BossSprite) {
        const EnemyVisual* visual = controllers->artSettings->GetEnemyVisual(TowerType::NONE);
        BossSprite->sprite = controllers->artSettings->bossIcon;
        // White leaves the icon's own colours untinted when no visual is found.
        BossSprite->color = visual ? visual->colourBase : Color::White();
    }
    if (BossTitle) BossTitle->SetTerm("bossPopupTitle");
    if (BossInfo) BossInfo->SetTerm("bossPopupInfo");
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    InfoPopup::OpenPage();
}

}  // namespace game
