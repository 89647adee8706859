#include "game/ui/hud/UI_BossFX.h"

namespace game {

REGISTER(UI_BossFX);

void UI_BossFX::OnBossStage() {
    // Starts over if the last boss's glow is still fading.
    Hide();
    Show();
}

void UI_BossFX::TriggerHide() {
    if (IsActiveSelf()) animator->SetTrigger("Hide");
}

void UI_BossFX::ResetHideTrigger() {
    if (IsActiveSelf()) animator->ResetTrigger("Hide");
}

void UI_BossFX::AnimationEvent_Hide() {
    ResetHideTrigger();
    Hide();
}

}  // namespace game
