#include "game/NewBossUI.h"

#include "game/ArtSettings.h"
#include "game/AudioController.h"
#include "game/EnemyVisual.h"

namespace game {

REGISTER(NewBossUI);

void NewBossUI::OpenPage() {
    if (BossSprite) {
        const EnemyVisual* visual = artSettings().GetEnemyVisual(TowerType::NONE);
        BossSprite->sprite = artSettings().bossIcon;
        BossSprite->color = visual ? visual->colourBase : Color::White();
    }
    if (BossTitle) BossTitle->SetTerm("bossPopupTitle");
    if (BossInfo) BossInfo->SetTerm("bossPopupInfo");
    audioController()->PlayPopupSound(AudioController::PopUpSoundType::Default);
    InfoPopup::OpenPage();
}

}  // namespace game
