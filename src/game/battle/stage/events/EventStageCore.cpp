/*
 * Ties a stage to a tournament: the total of cleared waves is measured against the threshold in
 * nextRewardWave2, and reaching it unlocks a milestone and fetches the next threshold.
 * OnInitialize loads everything in a fixed order and takes its balance from the subclass. Once the
 * reward is claimed, blockStageSave stops saves and milestone checks alike, while
 * waitingForRewardLootbox delays the return to the map.
 */
#include "game/battle/stage/events/EventStageCore.h"

#include "game/battle/stage/display/GoalUI.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

TournamentController& EventStageCore::Tournament() const {
    return *controllers->tournament;
}

int EventStageCore::StageNumber() const {
    throw std::logic_error("Events do not have a number");
}

void EventStageCore::OnInitialize() {
    // On the last stage a boss counts as an endless invasion.
    SetIsLastStage(true);
    // The balance comes first because the dynamic health settings are copied out of
    // GetEventBalance().
    InitBalance();
    InitializeDynamicHealthSettings();
    LoadState(EventName());
    Analytics::LogStageLoad(*this);
    InitializeDynamicHealthState();
    OnInitializeDependants();
    InitializeCamera();
    FinializeInitialization();
    UpdateMoney();
    // Until this has run the threshold is 0, which any wave total reaches, so a wave reward
    // handled earlier would unlock a milestone.
    UpdateWaveGoal();
}

void EventStageCore::CreateNewState() {
    state = std::make_shared<StageState>();
    state->money = currentBalance->startMoneyPlayer;
}

void EventStageCore::LoadTowerSetup() {
    StageScript::LoadTowerSetup();
    HandleOfflineActions();
}

void EventStageCore::Save(ISaveController& store, bool saveTowerSetup) {
    // After RemoveData the record's key is deleted, and a later save would write it back.
    if (!blockStageSave) StageScript::Save(store, saveTowerSetup);
}

std::vector<Wave> EventStageCore::EnemyTypes() const {
    return currentBalance->enemyTypes.empty() ? std::vector{game::Wave::NONE} : currentBalance->enemyTypes;
}

std::optional<Wave> EventStageCore::GetFixedSpawnFor(int wave, int invasion) const {
    // Callers get a value in every case: where the base class fixes no spawn, NONE takes the place
    // of an empty optional.
    return StageScript::GetFixedSpawnFor(wave, invasion).value_or(game::Wave::NONE);
}

void EventStageCore::HandleUpdate() {
    if (IsNotRunning()) return;
    const PlayerController& player = *controllers->playerController;
    if (!player.HasSetUsername()) controllers->infoBox->PushAskName();
    if (waitingForRewardLootbox && !player.HasLootboxToOpen()) controllers->run.OpenWorldMap();
    StageScript::HandleUpdate();
}

void EventStageCore::ClearWave() {
    // Read before the base class clears the wave, since the stage may count the next one
    // afterwards.
    const bool wasBoss = IsBossWave();
    StageScript::ClearWave();
    if (wasBoss) ShowRankChange();
}

void EventStageCore::FailWave() {
    // The contestants are brought up to date before ShowRankChange compares the player's rank with
    // the previous one.
    if (controllers->run.IsCohort({CohortType::StageTournament})) Tournament().UpdateContestants();
    if (IsBossWave()) ShowRankChange();
}

void EventStageCore::ShowRankChange() {
    if (controllers->gameSettings->uiSettings.leaderboard.generalAnimation != LeaderboardAnimationType::OpenMenu)
        return;
    if (Tournament().PlayerRank() == Tournament().PreviousPosition()) return;
    if (!controllers->infoBox->ResourcedUI().GetInstance(LazyScreens::Leaderboard, false, false))
        controllers->infoBox->PushLeaderboard();
}

void EventStageCore::HandleWaveRewards() {
    // After the claim the milestones are those of the next tournament.
    if (!blockStageSave && !HandleEventWaveReward(WaveTotal())) UpdateWaveGoal();
}

// With a threshold of 20, wave 19 returns false and wave 20 unlocks the first locked milestone.
// One call unlocks one milestone at most, and on success it has already refreshed the goal, so
// HandleWaveRewards need not.
bool EventStageCore::HandleEventWaveReward(int wave) {
    if (wave < nextRewardWave2) return false;
    Tournament().SetMilestoneUnlocked(Tournament().FirstLockedMilestoneIndex());
    StartTask(MilestoneUnlockSequence());
    UpdateWaveGoal();
    return true;
}

Task EventStageCore::MilestoneUnlockSequence() {
    constexpr float kLongestBlock = 10;
    controllers->interactionBlocker->Block(InteractionBlockReason::MilestoneUnlockSequence, kLongestBlock);
    co_await controllers->inGameMenu->PlayEventUnlockedParticlesSequence();
    controllers->infoBox->PushLeaderboard();
    co_await Seconds{controllers->artSettings->milestone.leaderboardOpenDuration};
    controllers->interactionBlocker->Unblock();
}

void EventStageCore::UpdateWaveGoal() {
    TournamentController& tournament = Tournament();
    if (tournament.OfferState() == PackOfferAvailability::NotYet)
        tournament.SetOfferState(PackOfferAvailability::Available);
    // Set before the events fire, so that listeners asking for the goal wave get the new one.
    nextRewardWave2 = tournament.Settings().GetNextRewardWave(tournament.FirstLockedMilestoneIndex());
    onStageGoalWaveChanged.Invoke(nextRewardWave2);
    onStageGoalTypeChanged.Invoke(GetStageGoalType());
}

GoalType EventStageCore::GetStageGoalType() const {
    switch (Tournament().Settings().GetNextReward(Tournament().FirstLockedMilestoneIndex()).type) {
        case TournamentRewardType::Gems: return GoalType::Gems;
        case TournamentRewardType::Ally: return GoalType::Allies;
        case TournamentRewardType::MediumCurrency: return GoalType::MediumCurrency;
        default: return GoalType::Chest;
    }
}

// Measures from the previous milestone, not from zero: with milestones at 20 and 30, a total of 24
// gives 4 / 10 = 0.4. A threshold that does not lie above the previous one gives 0 instead of a
// division by zero.
float EventStageCore::GetStageProgress() const {
    const int reached = Tournament().FirstLockedMilestoneIndex();
    const int previous = reached > 0 ? Tournament().Settings().GetNextRewardWave(reached - 1) : 0;
    if (nextRewardWave2 <= previous) return 0;
    return static_cast<float>(WaveTotal() - previous) / static_cast<float>(nextRewardWave2 - previous);
}

void EventStageCore::ClaimRewards() {
    Analytics::LogEventStageFinished(*this, Tournament());
    waitingForRewardLootbox = Tournament().AcceptReward();
    // The record goes before the map opens, so a save made on leaving the stage finds
    // blockStageSave set.
    RemoveData();
    controllers->playerController->ClearEventStage();
    if (!waitingForRewardLootbox) controllers->run.OpenWorldMap();
}

void EventStageCore::RemoveData() {
    controllers->save->DeleteKey(EventName());
    blockStageSave = true;
}

}  // namespace game
