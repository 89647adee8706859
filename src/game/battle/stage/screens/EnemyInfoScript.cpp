/*
 * Fills the popup with an enemy's picture, name and text, and adds a sound on opening and an
 * analytics entry on closing.
 */
#include "game/battle/stage/screens/EnemyInfoScript.h"

#include "game/services/analytics/Analytics.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(EnemyInfoScript);

void EnemyInfoScript::SetCreepInfo(Color color, const std::string& name, const std::string& info, Sprite icon) {
    // Each widget is optional: one that content leaves out is skipped and the rest still filled.
    if (CreepSprite) CreepSprite->color = color;
    if (CreepSprite && icon) CreepSprite->sprite = icon;
    if (CreepTitle) CreepTitle->SetText(name);
    if (CreepInfo) CreepInfo->SetText(info);
}

void EnemyInfoScript::OpenPage() {
    InfoPopup::OpenPage();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void EnemyInfoScript::Close() {
    // Follows the guide4 that PushEnemyInfo logs.
    Analytics::LogGuide("guide5");
    InfoPopup::Close();
}

}  // namespace game
