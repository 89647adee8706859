/*
 * Moves the stage's counters on when a wave is won and back when one is lost, and derives the
 * rewards, the goal bar and the way to the next island from them. The counters change first and
 * UpdateRewardWaves follows, because the goal is computed from them. On an island, a won boss
 * starts a timed task that hands out chests and then calls ProgressToNextInvasion. Two flags link
 * the steps: clearedInvasion lets the next invasion be shown, and reachedGoal separates the win
 * that completes the island from later ones.
 */
#include "game/battle/stage/BossChests.h"
#include "game/battle/stage/IslandCompletion.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapSetup.h"

namespace game {

// What StageScript makes of won and lost waves: its counters, the chests after a boss, and the island's goal.

namespace {

constexpr float kNextInvasionDelay = 0.3f;
constexpr float kScreenPollInterval = 0.2f;
constexpr float kWorldMapDelay = 5;
constexpr int kFirstBossWaveTotal = 3;

}  // namespace

void StageScript::ClearWave() {
    // While a wave is being repeated, a win moves no counter and brings no reward; listeners are
    // merely told of it.
    if (RepeatCurrentWave()) return onWaveRepeated.Invoke();

    State().HandleWaveMinutes();
    Analytics::LogWaveStatus(WaveProgression::Completed, StageName(), IsLastRound());
    if (IsBossWave())
        ClearBossWave();
    else
        ++State().wave;
    // ClearBossWave has already counted the invasion here but still saw the old global wave, which
    // its choice between endless and ordinary relies on.
    MoveGlobalWave(1);
    ++State().waveTotal;

    HandleWaveRewards();
    UpdateRewardWaves();
    controllers->inGameMenu->UpdateBoostIndicators();
}

void StageScript::ClearBossWave() {
    StageState& record = State();
    // waveTotal is raised only after this method returns, so it does not yet include the boss wave
    // itself.
    if (IsFirstStage() && record.waveTotal == kFirstBossWaveTotal) Analytics::LogFtueBossDefeated(true);
    clearedInvasion = true;
    isCompletingRound = !IsEventStage();

    if (IsEventStage()) {
        ProgressToNextInvasion(true);
    } else {
        PlayerController& player = *controllers->playerController;
        player.SetBossesDefeated(player.BossesDefeated() + 1);
        // The choice of task is made now, before ClearWave moves the global wave. Both tasks begin
        // with a delay, and the tests inside them are meant for the counters as they stand after
        // the move.
        StartTask(IsBeforeGoalOrDone() ? GiveBossLootbox() : GiveStageCompleteLootbox());
    }

    record.ResetRoundTime();
    record.wave = 0;
    // On the last stage, with an end wave of 39, a boss beaten on global wave 39 counts as an
    // endless invasion and one beaten on 29 as an ordinary one. On other islands the ordinary
    // counter is used.
    const bool isEndless = IsLastStage() && (IsEventStage() || GlobalWave() >= StageEndWave());
    ++(isEndless ? record.endlessInvasions : record.invasion);
    spots->EndKickstartPremiumSpot();
}

void StageScript::MoveGlobalWave(int by) {
    // The player's global wave stands still in endless invasions and in events, so neither can
    // push an island past its goal.
    if (EndlessInvasions() == 0 && !IsEventStage()) controllers->playerController->SetWave(GlobalWave() + by);
}

void StageScript::RestartInvasion() {
    Analytics::LogWaveStatus(WaveProgression::Lost, StageName(), IsLastRound());
    // The first wave of an invasion has nothing before it, so losing it moves nothing and no
    // counter drops below zero.
    if (RepeatCurrentWave() || Wave() <= 0) return;

    if (IsBossWave()) {
        // After a lost boss the player is put on the wave before it with repeating on. ClearWave
        // then leaves the counters alone until repeating is turned off.
        SetRepeatCurrentWave(true);
        controllers->inGameMenu->UpdateFightBossButtonVisibility();
    }
    --State().waveTotal;
    --State().wave;
    MoveGlobalWave(-1);
    UpdateRewardWaves();
}

// Not the opposite of IsGoalDue: on the end wave itself, with the goal not yet reached, both are
// false. A boss won there leads to the stage-complete chest.
bool StageScript::IsBeforeGoalOrDone() const {
    return GlobalWave() < StageEndWave() || State().reachedGoal;
}

bool StageScript::IsGoalDue() const {
    return GlobalWave() > StageEndWave() && !State().reachedGoal;
}

bool StageScript::CanGetBossLootbox() const {
    return IsBeforeGoalOrDone();
}

Task StageScript::GiveBossLootbox() {
    co_await Seconds{controllers->artSettings->delayBossChestWarmup};
    // The game holds until the round is complete, so nothing that decides the chest changes before it drops.
    const bool givesChest = CanGetBossLootbox();
    // The answer is taken once and used for both the appearance and the drop, so the two cannot
    // disagree.
    if (givesChest) controllers->inGameMenu->TriggerBossChestAppear();
    co_await Seconds{controllers->artSettings->delayChestOnRoundChange};
    HandleBossRewards(true, givesChest);
    co_await Seconds{controllers->artSettings->delayRoundOnRoundChange};
    isCompletingRound = false;
    ProgressToNextInvasion(true);
}

Task StageScript::GiveStageCompleteLootbox() {
    co_await Seconds{controllers->artSettings->delayChestOnRoundChange};
    HandleBossRewards(true);
    CompleteGoal();
    // reachedGoal is set only at the end of this task. Set earlier, it would make IsGoalDue false
    // here and let HandleBossRewards above give an ordinary boss chest too.
    if (IsGoalDue()) controllers->inGameMenu->ReachedGoal();
    co_await Seconds{controllers->artSettings->delayRoundOnRoundChange};
    ProgressToNextInvasion(false);
    isCompletingRound = false;
    State().reachedGoal = true;
}

void StageScript::HandleBossRewards(bool dropEndlessBoxes) {
    HandleBossRewards(dropEndlessBoxes, EndlessInvasions() == 0 && CanGetBossLootbox());
}

void StageScript::HandleBossRewards(bool dropEndlessBoxes, bool givesChest) {
    // Outside the endless invasions the boss is passed on even when no chest is due. In them a
    // chest drops only if the caller asks for it.
    if (EndlessInvasions() == 0)
        Chests().DropForCount(givesChest);
    else if (dropEndlessBoxes)
        Chests().Drop();
}

BossChests StageScript::Chests() const {
    return {*controllers->playerController, *controllers->achievements, *controllers->gameSettings};
}

void StageScript::DropBossLootboxForCount(bool givebox) {
    Chests().DropForCount(givebox);
}

void StageScript::DropBossLootbox() {
    Chests().Drop();
}

void StageScript::ProgressToNextInvasion(bool shouldWait) {
    PlacePathEndParticle();
    delayInfo = controllers->artSettings->delayWaveOnRoundChange;
    // Only a beaten boss sets this flag, and ShowNextInvasion clears it, so a call without a
    // cleared invasion starts no task and unlocks no spot.
    if (!clearedInvasion) return;
    StartTask(ShowNextInvasion(shouldWait));
    spots->UnlockNextLocation(false);
}

Task StageScript::ShowNextInvasion(bool shouldWait) {
    if (shouldWait) co_await Seconds{kNextInvasionDelay};
    isCompletingRound = false;
    DelayProgress();
    // The delay is asked for again every 0.2 seconds while the info view is open, so the next wave
    // waits until the player has left it.
    while (controllers->run.IsInfoView()) {
        co_await Seconds{kScreenPollInterval};
        DelayProgress();
    }
    stashUI->UpdateRouletteCost(GetRoulettePrice());
    clearedInvasion = false;
    if (IsGoalDue()) CompleteGoal();
}

void StageScript::DelayProgress() {
    if (IsBeforeGoalOrDone()) delayInfo = controllers->artSettings->delayWaveOnRoundChange;
    MoveToNextWave();
}

void StageScript::MoveToNextWave() {
    controllers->levelManager->DelayWave();
}

void StageScript::ForceWave() {
    controllers->levelManager->PrepareNewWave();
}

// Catches up on unlocks and rewards without animation. Passing false keeps an endless invasion
// from dropping a chest each time this runs.
void StageScript::HandleAchievementUnlocks() {
    HandleStashLevelUnlocks(true);
    HandleBossRewards(false);
    HandleWaveRewards();
}

void StageScript::HandleWaveRewards() {
    controllers->achievements->HandleWaveCounter(StageNumber(), WaveAllZeroBased(), Rewards());
}

StageRewards StageScript::Rewards() const {
    return IsEventStage() ? StageRewards{}
                          : controllers->gameSettings->Balance().waves.OnStage(IsFirstStage(), StageStartWave());
}

void StageScript::HandleStashLevelUnlocks(bool noAnimation) {
    // The stash level can exceed the number of spots, so the smaller one bounds the loop. Empty
    // entries and spots already unlocked are skipped, which makes repeated calls harmless.
    const int count =
        std::min(static_cast<int>(spots->stashUnlock.size()), controllers->cardController->GetStashLevel());
    for (int i = count - 1; i >= 0; --i)
        if (TowerLocationScript* spot = spots->stashUnlock[i]; spot && !spot->isUnlocked) spot->Unlock(noAnimation);
}

void StageScript::UpdateRewardWaves() {
    const AchievementController& achievements = *controllers->achievements;
    const int wave = WaveAllZeroBased();
    const StageRewards rewards = Rewards();
    const int nextRewardWave = achievements.GetNextRewardWave(wave, rewards);
    const std::optional<WaveReward> nextReward = achievements.GetNextReward(nextRewardWave, rewards);
    const int previousRewardWave = achievements.GetPreviousRewardWave(nextRewardWave, rewards);
    goal.SetRewardWaves(previousRewardWave, nextRewardWave, nextReward);
    goal.SetNextBossWave(GetNextBossWave(wave));
    goal.SetPreviousBossWave(GetPreviousBossWave());

    // Worked out once after all the waves are set, so the three events describe the same goal.
    const StageGoal::Shown shown = ShownGoal();
    onStageGoalTypeChanged.Invoke(shown.type);
    onStageGoalWaveChanged.Invoke(shown.wave);
    onStageProgressChanged.Invoke(shown.progress);
}

StageGoal::Standing StageScript::GoalStanding() const {
    return {.wave = WaveAllZeroBased(), .stageEndWave = StageEndWave(), .endless = IsInEndlessWave()};
}

int StageScript::GetStageGoalWave() const {
    return goal.GoalWave(GoalStanding());
}

float StageScript::GetStageProgress() const {
    return goal.Progress(GoalStanding());
}

GoalType StageScript::GetStageGoalType() const {
    return goal.Type(GoalStanding());
}

StageGoal::Shown StageScript::ShownGoal() const {
    return goal.Show(GoalStanding());
}

void StageScript::CheckTheStageGoalOnLoad() {
    // Completes the island if the save stopped between passing the end wave and recording the
    // goal. A player past the end wave with the goal already reached is sent to the world map,
    // unless the invasions are endless.
    if (IsGoalDue())
        CompleteGoal();
    else if (GlobalWave() > StageEndWave() && !IsInEndlessWave())
        StartTask(MoveToWorldMap());

    if (!State().reachedGoal) return;
    if (!State().receivedGoalChest) return ReceiveGoalReward(true);
    // The last island has nothing to open. Elsewhere a reached goal whose next island is still
    // closed is completed again, which opens it.
    if (IsLastStage() || HasUnlockedNextStage()) return;
    CompleteGoal();
    StartTask(MoveToWorldMap());
}

const IslandSetup& StageScript::Island() const {
    const auto island = controllers->worldSetup->GetIslandSetupByStage(StageName());
    if (!island) ThrowEmptyReference("IslandSetup");
    return *island;
}

IslandCompletion StageScript::Islands() const {
    return {*controllers->save, controllers->worldSetup->GetNextIslandByStage(StageName()), controllers->app};
}

// True only when this call opened the next island. Repeating it is harmless, since a next island
// that has a record is left as it is.
bool StageScript::CompleteGoal() {
    return Islands().Complete(Island());
}

void StageScript::CompleteIsland(ISaveController& secureSave, const IslandSetup& currentIslandSetup) {
    IslandCompletion::CompleteIsland(secureSave, currentIslandSetup);
}

bool StageScript::HasUnlockedNextStage() const {
    return Islands().HasUnlockedNext();
}

void StageScript::ReceiveGoalReward(bool moveToWorldMap) {
    // The exchange sets the flag and returns its old value in one step, so the chest is given once
    // however often this is called.
    if (std::exchange(State().receivedGoalChest, true)) return;
    delayInfo = controllers->artSettings->delayWaveOnRoundChange;
    MoveToNextWave();
    controllers->playerController->AddLootboxName(controllers->gameSettings->lootboxes->stageGoalComplete->name);
    if (moveToWorldMap && !IsLastStage()) StartTask(MoveToWorldMap());
}

Task StageScript::MoveToWorldMap() {
    // After the delay the map still waits, frame by frame, until the game is no longer on hold.
    co_await Seconds{kWorldMapDelay};
    while (controllers->run.GameOnHold()) co_await NextFrame{};
    controllers->run.OpenWorldMap();
}

void StageScript::GrantIslandChest() {
    const std::string lootbox = Island().islandID + "_Box";
    // The box is found by name, so island "Isle" needs one called "Isle_Box". Without it nothing
    // is granted, counted or saved.
    if (!controllers->gameSettings->lootboxes->FindBox(lootbox)) return;
    controllers->playerController->AddLootboxName(lootbox);
    ++State().claimedIslandChest;
    Save(false);
}

}  // namespace game
