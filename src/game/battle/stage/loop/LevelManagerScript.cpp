/*
 * Drives the waves of a stage as a state machine. HandleUpdate acts on currentState: Preparing
 * waits out a pause, Spawning lasts while the EnemySpawner task puts creeps on the path, Fighting
 * lasts until the field is empty, and success or failure leads back to Preparing, at times by way
 * of a kickstart or a boss retry. The task and the update run side by side and meet in
 * currentState, abortSpawning, isOnHold and lostWaves. The same class puts saved towers back on
 * their spots and drops and awards the bonus bags.
 */
#include "game/battle/stage/loop/LevelManagerScript.h"

#include "game/base/settings/HapticSettings.h"
#include "game/base/ui/CameraShake.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveInfo.h"
#include "game/battle/stage/creeps/DamageController.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/creeps/EnemySplashManager.h"
#include "game/battle/stage/display/BossFXController.h"
#include "game/battle/stage/display/WaveUIController.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/attachers/AttacherManager.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/bags/MediumCurrencyBag.h"
#include "game/economy/bags/MoneyBag.h"
#include "game/economy/bags/RouletteBag.h"
#include "game/economy/boosts/BonusButtonScript.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/HapticController.h"
#include "game/services/rating/RateUsController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(LevelManagerScript);

namespace {

constexpr int kCurrencyPerParticle = 4;
// An area query has room for the largest wave and this many more.
constexpr int kSpareQueryRoom = 5;

// Seconds between the spawner's looks at the state, so the first creep can come that much later
// than the start of its wave.
constexpr float kPollInterval = 2.5f;
constexpr float kHoldInterval = 0.5f;
// How many entries of the settings' list of introductions count as seen.

CreepScript::State NewCreep(const StageScript& stage, const BigValue& startLife, const BigValue& maxLife) {
    CreepScript::State state;
    state.ID = EnemyController::IDCount();
    state.path = stage.CurrentPath();
    state.lifeCurrent = startLife;
    state.lifeMaximum = maxLife;
    return state;
}

}  // namespace

void LevelManagerScript::OnInitialize() {
    // Sized once for good: GetCreepsInCircle passes this size as the limit of its query and then
    // writes by index. A largest wave of 40 gives 45 entries.
    creepBuffer.assign(controllers->gameSettings->Balance().maximumWaveEnemyCount + kSpareQueryRoom, nullptr);
    colliderBuffer.reserve(creepBuffer.size());
    countTowersBought = controllers->prefs->GetInt(TowerBuying::SAVE_TowersBought);

    for (GameBehaviour* part : std::initializer_list<GameBehaviour*>{
             moneyBag, rouletteBag, mediumCurrencyBag, towers, enemies, bullets, attachers, damageVisuals,
             resistanceVisuals, rewardVisuals, enemySplashes, bossFX})
        part->Initialize(*this);

    // Resetting stops all tasks, so the spawner has to start afterwards; in the reverse order no
    // wave would reach the path.
    ResetLoop();
    StartTask(EnemySpawner());
}

// A restart takes game time back to 0 and empties the pools, so nothing of the last run may linger.
void LevelManagerScript::ResetLoop() {
    // This ends the spawner too, so a caller that wants waves again must start EnemySpawner anew,
    // as OnInitialize does.
    StopAllTasks();
    currentState = LevelState::None;
    // The deadlines are instants of game time. One kept from a long run would hold up the first
    // wave of the next, whose clock starts at 0.
    timerDelayWaveNext = kNever;
    delayWave = 0;
    bonusBags = {};
    isOnHold = offerKickstart = retryBoss = abortSpawning = false;
    progressToNextWaveRequested = skippedCurrentWave = farmWaveStartShown = false;
    moneyBag->Hide();
    rouletteBag->Hide();
    mediumCurrencyBag->Hide();
}

StageScript& LevelManagerScript::Stage() const {
    return *controllers->stageActive;
}

WaveUIController& LevelManagerScript::WaveUI() const {
    return *controllers->inGameMenu->waveUI;
}

bool LevelManagerScript::CanContinueWaves() const {
    return WaveUI().CanContinueWaves();
}

bool LevelManagerScript::CanContinueIndicators() const {
    return WaveUI().CanContinueIndicators();
}

// An empty field proves nothing during Spawning, because the creeps so far may be dead while more
// are still to come.
bool LevelManagerScript::DidEndWave() const {
    return currentState != LevelState::Spawning && enemies->ActiveCount() == 0;
}

// One state is handled per update: a change made inside a case takes effect at the next one.
void LevelManagerScript::HandleUpdate() {
    if (!controllers->run.GameOnHoldOrTutorial()) enemies->HandleUpdate();
    isOnHold = controllers->run.GameOnHoldOrTutorial() || !controllers->run.DidUnlockFirstTower();

    switch (currentState) {
        case LevelState::None: PrepareNewWave(); break;
        case LevelState::Preparing: HandlePreparing(); break;
        // Nothing in this case ends the state; the spawner task moves on to Fighting once the wave
        // is out.
        case LevelState::Spawning: HandleSkipRequest(); break;
        case LevelState::Fighting:
            // The skip comes before the check, so that a field it empties can end the wave in the
            // same update.
            HandleSkipRequest();
            if (DidEndWave()) ChangeState(LevelState::SucceededWave);
            break;
        case LevelState::FailedWave: HandleFailedWave(); break;
        case LevelState::SucceededWave:
            // While the tutorial holds the end of the wave the state stays as it is, so the event
            // fires again on each update and its listeners must bear the repetition.
            if (controllers->tutorial->HoldsWaveEnd())
                onWaveEndHeld.Invoke();
            else
                HandleSucceededWave();
            break;
        // Both states wait for a call from outside the update, such as RetryBossWave.
        case LevelState::Kickstart:
        case LevelState::RetryBoss: break;
    }

    rouletteBag->HandleUpdate();
    mediumCurrencyBag->HandleUpdate();
}

// Normally sets a new deadline: at game time 100 with an interval of 3, the wave may start after
// 103. A repeated wave keeps the old deadline, which has passed, so it starts as soon as nothing
// else holds it.
void LevelManagerScript::PrepareNewWave() {
    ChangeState(LevelState::Preparing);
    // Repeated waves follow one another without a pause.
    if (timerDelayWaveNext == kNever || !Stage().RepeatCurrentWave())
        timerDelayWaveNext = controllers->run.GameTime() + Stage().currentBalance->timeWaveInterval;
}

// Kept apart from timerDelayWaveNext, and the later of the two counts: with 103 and 105 the wave
// starts after 105.
void LevelManagerScript::DelayWave() {
    delayWave = controllers->run.GameTime() + controllers->artSettings->delayWaveOnRoundChange;
}

void LevelManagerScript::HandlePreparing() {
    // Replaces the value HandleUpdate has just set, so that indicators which are not ready hold
    // back the wave as well.
    isOnHold = !AreIndicatorsReady() || controllers->run.GameOnHoldOrTutorial();
    if (!isOnHold && controllers->run.GameTime() > std::max(timerDelayWaveNext, delayWave)) StartNewWave();
}

// Only announces the wave. The creeps follow when EnemySpawner next polls and finds the state on
// Spawning.
void LevelManagerScript::StartNewWave() {
    ChangeState(LevelState::Spawning);
    const StageScript& stage = Stage();
    if (stage.IsBossWave()) {
        WaveUI().StartBossWave(stage.WaveAllOneBased());
        bossFX->OnBossStage();
    } else if (!stage.RepeatCurrentWave() || !farmWaveStartShown) {
        WaveUI().StartWave(stage.WaveAllOneBased());
    }
    // Of several repeats in a row only the first is announced; the next wave that counts clears
    // the flag, so a later series is announced again.
    farmWaveStartShown = stage.RepeatCurrentWave();
    Analytics::LogWaveStatus(WaveProgression::Started, stage.StageName(), stage.IsLastRound());
}

void LevelManagerScript::RequestProgressToNextWave() {
    // Further presses do nothing until HandleSkipRequest has taken the request. One made while a
    // wave is being prepared stays pending until that wave spawns.
    if (std::exchange(progressToNextWaveRequested, true)) return;
    controllers->inGameMenu->UpdateFightBossButtonVisibility();
    onBossRequested.Invoke();
    // HandleKilledEnemy drops money bags only while a wave repeats, so one still lying there goes
    // when the player moves on.
    moneyBag->Close();
}

void LevelManagerScript::HandleSkipRequest() {
    if (!std::exchange(progressToNextWaveRequested, false)) return;
    // A stray request must not clear the field of a wave that counts.
    if (!Stage().RepeatCurrentWave()) return;
    // Repeating is switched off on the next line, so without this mark HandleSucceededWave would
    // celebrate the skipped wave as a won one.
    skippedCurrentWave = true;
    Stage().SetRepeatCurrentWave(false);
    // Set only while the spawner still has this wave to deal with, since the spawner is what
    // clears it. Left set during Fighting, it would make the next SpawnWave return before its
    // first creep.
    abortSpawning = currentState == LevelState::Spawning;
    enemies->KillAllEnemies();
}

void LevelManagerScript::HandleSucceededWave() {
    // Leaves SucceededWave first, so the rewards below are given once per wave.
    PrepareNewWave();
    StageScript& stage = Stage();
    TopUI& topUI = *controllers->inGameMenu->topUI;
    // Read before CompleteRound and ClearWave, which may move the stage on to another wave.
    const bool wasBoss = stage.IsBossWave();

    if (wasBoss) {
        WaveUI().SucceededBossWave();
        bossFX->OnBossDefeated();
        stage.CompleteRound();
        topUI.AnimateBarAndUpdateWaveGroups();
        // The point is added before ClearWave, in which an event stage compares the player's rank
        // with the previous one.
        if (stage.IsEventStage() && controllers->run.IsCohort({CohortType::StageTournament}))
            controllers->tournament->AddPlayerScore(1, 0);
    } else if (!skippedCurrentWave && !stage.RepeatCurrentWave()) {
        WaveUI().SucceededWave();
    }
    skippedCurrentWave = false;

    stage.ClearWave();
    controllers->rateUsController->HandleRateUs();
    // After a boss the bar was already brought up to date by the animation above.
    if (!wasBoss) topUI.UpdateWaveGroupsActiveness();
}

void LevelManagerScript::EndLostWave(Vec2 position) {
    // The state changes first: from here on FailWave and FailBossWave ignore further creeps that
    // get through, so one wave is lost only once.
    ChangeState(LevelState::FailedWave);
    // The spawner compares this count with a copy taken earlier and so notices a loss that
    // happened while it slept. Only the difference matters, which is why ResetLoop leaves the
    // count alone.
    ++lostWaves;
    stashUI->VisualizeFailedWave(position);
    if (cameraShake) cameraShake->Shake();
    enemies->KillAllEnemies();
    Stage().spots->EndKickstartPremiumSpot();
}

void LevelManagerScript::FailWave(Vec2 position) {
    if (currentState == LevelState::FailedWave) return;
    StageScript& stage = Stage();
    stage.AddWaveLoss();
    stage.FailWave();
    if (stage.dynamicHealth->enableDynamicLossAdjustment) stage.AdjustDynamicHealth();
    EndLostWave(position);

    // With an offer due, the state stays on FailedWave and HandleFailedWave makes the offer.
    // Without one, RestartInvasion goes straight back to Preparing.
    offerKickstart = IsKickstartDue();
    if (offerKickstart) return;
    RestartInvasion();
    onInvasionRestarted.Invoke();
}

// Bosses are excluded because they have a retry offer of their own. The first stage asks for two
// more things, enough cleared waves and a speed bonus already used.
bool LevelManagerScript::IsKickstartDue() const {
    if (Stage().IsBossWave() || !controllers->ads->kickstart.CanPushKickstartRV()) return false;
    return !Stage().IsFirstStage() || (controllers->achievements->CountWavesCleared() >=
                                           controllers->gameSettings->adSettings->waveUnlockKickstart &&
                                       controllers->tutorial->HasUsedTowerSpeedBonus());
}

void LevelManagerScript::FailBossWave(Vec2 position, float percentageLeft, const BigValue& lifeLeft) {
    if (currentState == LevelState::FailedWave) return;
    bossFX->OnPlayerLost();
    if (IsBossRetryPossible()) {
        Log::Info(Format("percentageLeft: {0}", percentageLeft));
        // With a threshold of 0.3, a boss down to 0.25 earns the offer and one at 0.4 does not. A
        // boss that is already a retry earns no second one.
        if (percentageLeft <= controllers->gameSettings->adSettings->percentageBossRemainingLife.chance && !retryBoss) {
            healthLastBoss = lifeLeft;
            // FailWave is bypassed here, so the invasion does not restart: the loss is counted and
            // the state waits on FailedWave for OfferBossRetry.
            EndLostWave(position);
            Stage().AddWaveLoss();
            return;
        }
        // Cleared so that a later boss can be offered a retry again.
        retryBoss = false;
    }
    FailWave(position);
}

// Invasions count from 0, so a setting of 3 is met at Invasion() 2. The random test comes last and
// is rolled only when the rest holds; a second call could answer differently, so ask once per
// loss.
bool LevelManagerScript::IsBossRetryPossible() const {
    return (!Stage().IsFirstStage() ||
            Stage().Invasion() + 1 >= controllers->gameSettings->adSettings->invasionActivateRetryBoss) &&
           controllers->adService->IsIncentivizedAvailable() &&
           controllers->gameSettings->adSettings->percentageBossRetryTrigger.Test();
}

void LevelManagerScript::HandleFailedWave() {
    // Called on each update until the wave display has finished, so the feedback and the offers
    // below wait for it.
    if (!CanContinueWaves()) return;
    controllers->hapticController->Feedback(controllers->gameSettings->hapticSettings->failedWave);
    // A boss wave still in this state was left there by FailBossWave for the sake of a retry.
    if (Stage().IsBossWave()) return OfferBossRetry();

    // Taking the flag and clearing it in one step keeps the offer from being made again after a
    // later loss.
    if (std::exchange(offerKickstart, false)) {
        ChangeState(LevelState::Kickstart);
        controllers->infoBox->PushKickstart();
    } else {
        WaveUI().FailedWave();
        PrepareNewWave();
    }
}

void LevelManagerScript::OfferBossRetry() {
    ChangeState(LevelState::RetryBoss);
    // The share of life the boss will return with: either the fixed setting or what it had left,
    // so 250 of 1000 gives 0.25 and is passed on as "25".
    const float life = controllers->gameSettings->adSettings->useSetBossRetryLifepercentage
                           ? controllers->gameSettings->adSettings->percentageBossRetryLife.chance
                           : (healthLastBoss / Stage().GetEnemyHealth()).ToFloat();
    controllers->ads->PushRetryBossBonus(std::to_string(FloorToInt(life * 100)));
}

void LevelManagerScript::RetryBossWave() {
    // An answer that comes twice, or after the state has moved on, spawns no second boss.
    if (currentState != LevelState::RetryBoss) return;
    // Fighting rather than Spawning, because the boss is put on the path right here and the
    // spawner would otherwise add another.
    ChangeState(LevelState::Fighting);
    retryBoss = true;
    const BigValue fullLife = Stage().GetBossHealth();
    if (controllers->gameSettings->adSettings->useSetBossRetryLifepercentage)
        healthLastBoss = fullLife * controllers->gameSettings->adSettings->percentageBossRetryLife.chance;
    // Only the starting life is reduced; the maximum stays at the full value, so the boss appears
    // already wounded.
    SpawnBoss(controllers->gameSettings->GetEnemyWaveCount(Stage().Invasion()), healthLastBoss, fullLife);
    bossFX->OnBossStage();
}

void LevelManagerScript::RestartInvasion() {
    controllers->run.RestartInvasion();
    PrepareNewWave();
}

CreepDamageScript& LevelManagerScript::SpawnRewardCoin() {
    return rewardVisuals->Spawn();
}

SplashScript& LevelManagerScript::GetRandomSplash() {
    return enemySplashes->GetRandomSplash();
}

// The creeps found are in creepBuffer from index 0 up to the returned count; entries beyond it are
// left over from earlier queries, and the next call overwrites them all. Colliders without a creep
// are skipped, so 5 hits of which 2 have none return 3.
int LevelManagerScript::GetCreepsInCircle(Vec2 point, float radius) {
    Physics::OverlapCircle(point, radius, LayerBit(BaseGameController::layerEnemies), colliderBuffer,
                           creepBuffer.size());
    int count = 0;
    for (const Ref<CircleCollider>& collider : colliderBuffer)
        if (const Ref<CreepScript> creep = EnemyController::FindByCollider(*collider)) creepBuffer[count++] = creep;
    return count;
}

// Saved towers back on their spots, and what the next tower may be.

void LevelManagerScript::PushNextTowerType(TowerType type) {
    // Fills an empty choice only and never replaces one already made. Without an active stage the
    // type is dropped.
    if (controllers && controllers->stageActive && Stage().NextTower() == TowerType::NONE) Stage().SetNextTower(type);
}

// A full stash still leaves a move when two of its towers share type and level. The inner loop
// stops below i, so each pair is compared once and no tower with itself.
bool LevelManagerScript::CheckForValidMoves() const {
    if (!Stage().spots->IsStashFull()) return true;
    const auto isStashed = [](const TowerBase& tower) { return tower.parent && tower.parent->isStash; };
    const auto& all = towers->ActiveTowers();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (isStashed(*all[i]) && isStashed(*all[j]) && all[i]->type() == all[j]->type() &&
                all[i]->Level() == all[j]->Level())
                return true;
    return false;
}

void LevelManagerScript::PlaceTower(std::string_view spotName, const TowerData& record, bool isLoaded) {
    const auto card = controllers->cardController->GetActiveSlot(record);
    if (!card) return;

    const StageScript& stage = Stage();
    const Ref<TowerLocationScript> spot = stage.spots->GetSpot(spotName);
    // Event stages accept a saved tower on a spot that is not unlocked.
    if (spot && (spot->isPremium || spot->isUnlocked || stage.IsEventStage())) {
        towers->Spawn(*spot, card, record.level, record.id, isLoaded);
        return;
    }
    // A tower without a usable spot is handed to the spots instead of being lost. Names starting
    // with "_lost_" are expected to match no spot and log no error.
    stage.spots->AddUnplaceableTower(record);
    if (!spot && !spotName.starts_with("_lost_"))
        Log::Error(Format("Tower location '{0}' not found in {1}!", spotName, stage.StageName()));
}

// Serves old saves, which name a spot by its index in the first stage's towerSetup. The index is
// checked against that list because it comes from the save.
void LevelManagerScript::PlaceTower(int spotIndex, TowerType type, int level, int id, bool isLoaded) {
    const auto card = controllers->cardController->GetActiveSlot(type);
    if (!card) return Log::Error("Old Savegame loading error, no towers available");
    const auto stage = controllers->stageActive.As<FirstStageScript>();
    if (!stage) return Log::Error("Old Savegame loading error, Current Stage is not First:" + Stage().StageName());
    if (spotIndex < 0 || spotIndex >= std::ssize(stage->towerSetup))
        return Log::Error(Format("Old Savegame loading error, no spot {0}", spotIndex));
    TowerLocationScript& spot = *stage->towerSetup[spotIndex];
    // A second record for the same spot waits for a free one, like any tower that cannot be placed.
    if (spot.CurrentTower) {
        // The record stores the index of the card's active slot, not the tower type, so the type
        // is translated first.
        const int slot = controllers->cardController->GetActiveIndexFor(card->towerType);
        return stage->spots->AddUnplaceableTower({.typeIndex = slot, .level = level, .id = id});
    }
    towers->Spawn(spot, card, level, id, isLoaded);
}

// The bags that killed creeps drop, and what they award.

void LevelManagerScript::OnEnemyDeath(CreepScript& creep, EnemyDeathReason reason) {
    // Creeps that leave the field for any other reason drop nothing.
    if (reason == EnemyDeathReason::Killed) HandleKilledEnemy(creep.Position());
}

// The kinds are tested independently, so one creep can drop more than one bag.
void LevelManagerScript::HandleKilledEnemy(Vec2 position) {
    const StageScript& stage = Stage();
    const BonusPickupBalance& bags = controllers->gameSettings->Balance().bonusPickup;
    const float now = controllers->run.GameTime();

    const bool hasTowerBags = !stage.IsFirstStage() || controllers->achievements->CountWavesCleared() >=
                                                           controllers->gameSettings->adSettings->waveUnlockTowerBag;
    // The bag's award upgrades a tower in the stash, so none is dropped while the stash offers no
    // tower.
    if (hasTowerBags && bonusBags.IsReady(BonusBags::Kind::Tower, now) && stage.spots->GetRandomStashTower())
        TrySpawnBonusPickup(*rouletteBag, position, bags.towerBagDropChance);

    if (!stage.IsEventStage() && stage.RepeatCurrentWave() && bonusBags.IsReady(BonusBags::Kind::Money, now))
        TrySpawnBonusPickup(*moneyBag, position, bags.moneyBagDropChance);

    if (controllers->playerController->WaveOneBased() >=
            controllers->gameSettings->bonusPickup.mediumCurrencyBagUnlockWave &&
        bonusBags.IsReady(BonusBags::Kind::MediumCurrency, now))
        TrySpawnBonusPickup(*mediumCurrencyBag, position, bags.mediumCurrencyBagDropChance);
}

void LevelManagerScript::TrySpawnBonusPickup(BonusPickup& bag, Vec2 position, const Percentage& chance) {
    BonusBags::TrySpawn(bag, position, chance);
}

// Shows the bag at the origin without asking for chance or cooldown; so do the two methods below.
void LevelManagerScript::DropMoneyBag() {
    moneyBag->ShowAt(Vec2(0));
}

void LevelManagerScript::DropRouletteBag() {
    rouletteBag->ShowAt(Vec2(0));
}

void LevelManagerScript::DropMediumCurrencyBag() {
    mediumCurrencyBag->ShowAt(Vec2(0));
}

void LevelManagerScript::OnMoneyBagRewarded() {
    bonusBags.Close(BonusBags::Kind::Money, *moneyBag, controllers->run.GameTime(),
                    controllers->gameSettings->Balance().bonusPickup);
}

void LevelManagerScript::CloseRouletteBag() {
    bonusBags.Close(BonusBags::Kind::Tower, *rouletteBag, controllers->run.GameTime(),
                    controllers->gameSettings->Balance().bonusPickup);
}

void LevelManagerScript::CloseMediumCurrencyBag() {
    bonusBags.Close(BonusBags::Kind::MediumCurrency, *mediumCurrencyBag, controllers->run.GameTime(),
                    controllers->gameSettings->Balance().bonusPickup);
}

void LevelManagerScript::OnRouletteBagRewarded() {
    // Closing starts the cooldown at once, while the award itself waits for the delay.
    CloseRouletteBag();
    controllers->economy->GrantAfter(controllers->artSettings->delayTowerBagSpawning,
                                     {this, &LevelManagerScript::AwardRouletteBag});
}

void LevelManagerScript::AwardRouletteBag() {
    // The tower is chosen when the delay is over, since the stash may have changed meanwhile. If
    // it is empty by then, nothing is upgraded.
    if (const Ref<TowerBase> tower = Stage().spots->GetRandomStashTower()) Stage().HandleRouletteBagUpgrading(*tower);
}

void LevelManagerScript::OnMediumCurrencyBagRewarded() {
    CloseMediumCurrencyBag();
    controllers->economy->GrantAfter(controllers->artSettings->delayTowerBagSpawning,
                                     {this, &LevelManagerScript::AwardMediumCurrencyBag});
}

void LevelManagerScript::AwardMediumCurrencyBag() {
    const int amount = controllers->gameSettings->Balance().bonusPickup.mediumCurrencyBagReward;
    controllers->mediumCurrency->GainCurrency(amount, MediumCurrencySource::BagRV);

    // Whole-number division: 10 crystals pass 2 as the second argument, fewer than 4 pass 0.
    controllers->uiController->ShowMediumCurrencyGained(amount, amount / kCurrencyPerParticle);
}

// Putting a wave on the path.

// The stage knows its waves; these ask it.
Wave LevelManagerScript::GetWaveResistance(const StageScript& stage) const {
    return stage.CurrentWaveKind();
}

std::vector<Wave> LevelManagerScript::GenerateInvasionTrack(const StageScript& stage) const {
    return stage.InvasionKinds(1);
}

std::vector<Wave> LevelManagerScript::GenerateWavesForTopUI(const StageScript& stage) const {
    return stage.InvasionKinds(2);
}

bool LevelManagerScript::IsReadyToSpawn() const {
    return currentState == LevelState::Spawning && !controllers->run.IsGameOver() &&
           !controllers->run.GameOnHoldOrTutorial() && CanContinueIndicators();
}

Task LevelManagerScript::EnemySpawner() {
    // The wait sits in the loop header, so a continue passes through it too and the loop cannot
    // spin.
    for (;; co_await Seconds{kPollInterval}) {
        if (!IsReadyToSpawn()) continue;
        const int lostBefore = lostWaves;
        co_await SpawnWave();
        // Cleared after the wave, so that a skip cuts short only the wave it was meant for.
        abortSpawning = false;
        // After a loss the loop has moved on by itself.
        if (lostWaves == lostBefore) ChangeState(LevelState::Fighting);
    }
}

Task LevelManagerScript::SpawnWave() {
    const StageScript& stage = Stage();
    const Wave kind = stage.CurrentWaveKind();
    PushEnemyInfo(kind, stage.IsBossWave());
    // A skip requested before the spawner's poll has already set the flag, and the wave then ends
    // without a creep.
    if (abortSpawning) co_return;

    const int count = controllers->gameSettings->GetEnemyWaveCount(stage.Invasion());
    if (stage.IsBossWave()) {
        // A boss stands for the whole wave: the number of creeps goes into its health here and
        // into its state in SpawnBoss.
        const BigValue health = stage.GetBossHealth(stage.GetEnemyHealth(kind.resistance, true), count);
        SpawnBoss(count, health, health);
        co_return;
    }

    const BigValue health = stage.GetEnemyHealth(kind.resistance, false);
    const float interval = stage.currentBalance->timeEnemyInterval;
    const int lostBefore = lostWaves;
    // Only a spawn raises the counter: a wave of 10 held after 4 creeps still sends the other 6. A
    // skip or a loss during one of the waits ends the loop.
    for (int spawned = 0; spawned < count && !abortSpawning && lostWaves == lostBefore;) {
        if (isOnHold || controllers->run.GameOnHoldOrTutorial()) {
            co_await Seconds{kHoldInterval};
            continue;
        }
        SpawnEnemy(kind, health, health);
        ++spawned;
        // Also waits after the last creep, so Fighting begins one interval after the final spawn.
        co_await Seconds{interval};
    }
}

Ref<CreepScript> LevelManagerScript::SpawnEnemy(const Wave& data, const BigValue& maxLife, const BigValue& startLife) {
    // Mind the order: this method takes the maximum life first, NewCreep and SpawnBoss the
    // starting life.
    CreepScript::State state = NewCreep(Stage(), startLife, maxLife);
    state.resistance = data.resistance;
    state.hasArmor = data.IsArmoredType();
    state.isFlying = data.resistance == TowerType::AIR;
    // Flying is tested before armor, so a creep with both is spawned as Flying and keeps hasArmor
    // in its state.
    return enemies->Spawn(state.isFlying   ? EnemyType::Flying
                          : state.hasArmor ? EnemyType::Armored
                                           : EnemyType::Grunt,
                          state);
}

Ref<CreepScript> LevelManagerScript::SpawnBoss(int enemiesToSpawn, const BigValue& healthStart,
                                               const BigValue& healthMax) {
    CreepScript::State state = NewCreep(Stage(), healthStart, healthMax);
    state.isBoss = true;
    state.multiplierWaveCount = enemiesToSpawn;
    return enemies->Spawn(EnemyType::GruntBoss, state);
}

// Introduces each entry of the list that matches the wave's resistance and has not been shown. The
// saved position counts from 1, so the third entry stores 3.
void LevelManagerScript::PushEnemyInfo(const Wave& wave, bool isBoss) {
    if (isBoss) return;
    int position = 0;
    for (WaveInfo& info : controllers->gameSettings->listWaveInfo) {
        ++position;
        if (info.resistance != wave.resistance || info.shownInfo) continue;
        controllers->prefs->SetInt(SAVE_EnemyInfoShown, position);
        info.Unlock(true);
        controllers->infoBox->PushCreepInfo(info);
        Analytics::LogGuide("guide4");
    }
}

}  // namespace game
