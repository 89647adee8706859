/*
 * Mirrors the stage's goal in the top bar and answers presses on it. Kind, wave and progress
 * arrive through three separate stage events, so each part of the display can change on its own.
 * SetGoal picks the element that later progress fills; while no element matches, progress is
 * dropped and the number is hidden.
 */
#include "game/battle/stage/display/GoalUI.h"

#include "game/battle/stage/StageScript.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(GoalUI);

void GoalUI::GoalElement::SetFillRatio(float fillRatio) const {
    fillImage->SetFillAmount(fillRatio);
}

bool GoalUI::GoalElement::SetVisible(GoalType currentGoal) const {
    mainImage->SetActive(type == currentGoal);
    return type == currentGoal;
}

void GoalUI::OnInitialize() {
    StageScript& stage = *controllers->stageActive;
    stage.onStageGoalTypeChanged.AddLazyListener(this, &GoalUI::SetGoal);
    stage.onStageGoalWaveChanged.AddLazyListener(this, &GoalUI::SetGoalWave);
    stage.onStageProgressChanged.AddLazyListener(this, &GoalUI::SetGoalProgress);
    // The present goal is shown at once instead of waiting for a change. The kind goes first,
    // because SetGoalProgress fills the element that SetGoal picked.
    const StageGoal::Shown shown = stage.ShownGoal();
    SetGoal(shown.type);
    SetGoalWave(shown.wave);
    SetGoalProgress(shown.progress);
}

void GoalUI::SetGoal(GoalType goal) {
    currentActiveGoal = nullptr;
    // The loop does not stop at a match, since the other icons must still be switched off. The
    // kept pointer leads into `goals`, so that vector must not be resized while a goal is shown.
    for (const GoalElement& element : goals)
        if (element.SetVisible(goal)) currentActiveGoal = &element;
    goalNumber->SetActive(currentActiveGoal != nullptr);
}

void GoalUI::SetGoalWave(int waveOneBased) {
    goalNumber->SetText(waveOneBased);
}

void GoalUI::SetGoalProgress(float progressRatio) {
    if (currentActiveGoal) currentActiveGoal->SetFillRatio(progressRatio);
}

Task GoalUI::PlayEventUnlockedParticlesSequence() {
    eventUnlockParticles->Play();
    // The wait is a duration from the art settings and not the particles' own end, so a change to
    // one may need a change to the other.
    co_await Seconds{controllers->artSettings->goalUI.rewardParticleDuration};
}

// Out of the events, a press says what the goal gives and at which wave.
void GoalUI::TryOpenLeaderboard() {
    // Before the hub has reached the display, in the frames before its start, there is nothing to tell.
    if (!HasHub()) return;
    if (!controllers->stageActive->IsEventStage()) return TellGoal();
    // With an info page already showing, a press does nothing, so repeated presses do not stack
    // leaderboards.
    if (IsRunning() && controllers->stageActive->IsEventStage() && !controllers->tutorial->IsTutorial() &&
        controllers->tournament->CurrentTournamentState() != TournamentController::ActivityState::NotStarted &&
        !controllers->infoBox->IsShowingInfoPage())
        controllers->infoBox->PushLeaderboard();
}

void GoalUI::TellGoal() const {
    if (!currentActiveGoal) return;
    controllers->audio->PlayButtonSound();
    const StageScript& stage = *controllers->stageActive;
    // The first argument is built from the enum's name, so renaming a GoalType value changes it
    // too.
    SayInLine(fmt::format("goalTells{}", EnumName(currentActiveGoal->type)),
              fmt::format("{}", stage.GetStageGoalWave()));
}

}  // namespace game
