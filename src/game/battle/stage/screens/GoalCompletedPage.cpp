/*
 * Shows the completed goal with its sound, then closes and has the stage hand out the reward
 * shortly after.
 */
#include "game/battle/stage/screens/GoalCompletedPage.h"

#include "game/battle/stage/StageScript.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(GoalCompletedPage);

namespace {

// Lets the screen get out of the chest's way.
constexpr float kLootboxDelay = 0.5f;

}  // namespace

void GoalCompletedPage::OpenPage() {
    InfoPopup::OpenPage();
    background->Show();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Positive);
}

void GoalCompletedPage::ReceiveGoalReward() {
    StageScript* stage = controllers->stageActive;
    // The delay runs on the stage and captures only the stage, so it does not depend on this page,
    // which closes at once.
    stage->CallAfter(kLootboxDelay, [stage] { stage->ReceiveGoalReward(true); });
    Close();
}

}  // namespace game
