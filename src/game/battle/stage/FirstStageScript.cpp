/*
 * Lays the first island's exceptions over StageScript, falling back to the base where no exception
 * applies. Two tests steer much of it: IsDynamicHealthInUse chooses between the early and the
 * dynamic health, and AreEventsTheGoal replaces the stage's goal, type and progress together.
 * HandleTutorial drives the lessons by counting the towers and comparing them with the current
 * tutorial step, then raises onLessonDue or onLessonStepMet for listeners to act on. Hints and
 * announcements that must wait for other screens run as tasks, whose handles keep them from being
 * started twice.
 */
#include "game/battle/stage/FirstStageScript.h"

#include "game/base/identity/CardID.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/display/GoalUI.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/economy/Economy.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/CheckForGDPR.h"
#include "game/services/remote/RemoteController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(FirstStageScript);

namespace {

// The tutorial has the player fill the spot named "2" first.
constexpr std::string_view kFirstPlacementSpot = "TowerLocation2";
constexpr std::string_view kSecondPlacementSpot = "TowerLocation1";
// The number of towers the player is to have bought before the merge hints begin.
constexpr int kTutorialTowerCount = 8;
constexpr float kPickupInfoDelay = 5;

// The rest of the first island's progress as the earliest version of the game kept it.
constexpr std::string_view SAVE_OldInvasion = "LevelInvasion";
constexpr std::string_view SAVE_OldWave = "LevelWave";
constexpr std::string_view SAVE_OldWaveTotal = "LevelWaveCurrent";
constexpr std::string_view SAVE_OldCashValue = "PlayerCashValue";
constexpr std::string_view SAVE_OldCashExponent = "PlayerCashExponent";

}  // namespace

// Looks for the same two names that OnInitialize uses, so renaming a spot in the stage means
// changing the constants too.
void FirstStageScript::Check() const {
    StageScript::Check();
    for (const std::string_view spot : {kFirstPlacementSpot, kSecondPlacementSpot})
        Require(GetObject().Find(spot), Format("the first stage needs a spot named {0}", spot));
}

void FirstStageScript::OnInitialize() {
    StageScript::OnInitialize();
    towerLocation2 = spots->GetSpot(kFirstPlacementSpot);
    towerLocation1 = spots->GetSpot(kSecondPlacementSpot);
}

// Tries three sources in order: the stage's saved state, then a new state with the balance's
// starting money, which the old preferences overwrite if their level key exists. A saved state
// ends the search, so old preferences cannot replace newer progress.
void FirstStageScript::LoadState(std::string_view stageName) {
    state = LoadStageState(*controllers->save, stageName);
    if (state) return;

    state = std::make_shared<StageState>();
    state->money = currentBalance->startMoneyPlayer;
    // The earliest version of the game kept its progress in plain preferences.
    if (!controllers->prefs->HasKey(SAVE_OldPlayerLevel)) return;
    state->money = GetMoney();
    state->money.MakeSafe();
    state->invasion = controllers->prefs->GetInt(SAVE_OldInvasion);
    state->wave = controllers->prefs->GetInt(SAVE_OldWave);
    state->waveTotal = controllers->prefs->GetInt(SAVE_OldWaveTotal);
    // The counters were read separately from preferences, so they are clamped together once all
    // three are set.
    state->ClampCounters();
}

// Rebuilds the old money from its separately stored mantissa and exponent. Each part that cannot
// be parsed falls back to the same part of the starting money on its own. A mantissa saved as 1,5
// is read as 1.5.
BigValue FirstStageScript::GetMoney() const {
    const BigValue start = controllers->gameSettings->Balance().startMoneyPlayer;
    std::string mantissa = controllers->prefs->GetString(SAVE_OldCashValue);
    // It was written in the device's number format.
    std::replace(mantissa.begin(), mantissa.end(), ',', '.');
    return BigValue::FromRaw(
        ParseDouble(mantissa).value_or(start.CoreValue()),
        ParseLong(controllers->prefs->GetString(SAVE_OldCashExponent)).value_or(start.CoreExponent()));
}

// Opens one more spot without a wave reward, but only once the tutorial has reached PLACEMENT. The
// comparison relies on the order of the TutorialStage values.
void FirstStageScript::WorstFunctionNameEver() {
    if (controllers->tutorial->CurrentTutorial() < TutorialStage::PLACEMENT) return;
    spots->UnlockNextLocation(true);
    spots->RecalcUnlocked(true);
}

bool FirstStageScript::CanAutoMerge() const {
    return !controllers->tutorial->IsTutorial() && controllers->tutorial->CompletedFirstSteps();
}

// The invasion counts from 0 and roundStart from 1: with a roundStart of 4, invasions 0 to 2 take
// the fixed start health and invasion 3 the balance's estimate.
void FirstStageScript::CreateDynamicHealthState() {
    IsDynamicHealthInUse() ? CreateDynamicHealthStateFromLevelDataStep1() : CreateDynamicHealthStateFromStartHealth();
}

void FirstStageScript::CreateDynamicHealthStateFromStartHealth() {
    Health().CreateFromStartHealth();
}

// Before the dynamic health a creep's kind changes nothing, so the wave's kind is not worked out for it.
BigValue FirstStageScript::GetEnemyHealth() const {
    if (IsBossWave() || IsDynamicHealthInUse()) return StageScript::GetEnemyHealth();
    return EarlyEnemyHealth();
}

BigValue FirstStageScript::GetEnemyHealth(TowerType resistance, bool isBoss) const {
    if (IsDynamicHealthInUse()) return StageScript::GetEnemyHealth(resistance, isBoss);
    return EarlyEnemyHealth();
}

// The balance's estimate, less a share while the health bonus is active: with 100 health and a
// reduction of 0.2, a creep has 80.
BigValue FirstStageScript::EarlyEnemyHealth() const {
    const BigValue health = EstimateHealth();
    if (!controllers->ads->boosts.IsBonusEnemyHealthActive()) return health;
    return health - health * controllers->gameSettings->adSettings->boostTimersUsed->enemyHealthReduction.chance;
}

// A boss is worth its whole wave: 10 creeps of 50 make 500. The first invasion stops there, and
// later ones multiply it by the factor of whichever health rule is in use.
BigValue FirstStageScript::GetBossHealth(const BigValue& enemyHealth, int enemyCount) const {
    const BigValue wholeWave = enemyHealth * enemyCount;
    if (Invasion() <= 0) return wholeWave;
    return wholeWave *
           (IsDynamicHealthInUse() ? currentBalance->multiplierDynamicHealthBoss : currentBalance->exponentLifeBoss);
}

int FirstStageScript::BossesWithoutLootbox() const {
    return controllers->gameSettings->achievements->noBoxesUntilXBosses;
}

bool FirstStageScript::CanGetBossLootbox() const {
    // Strictly greater, so with 2 bosses set to give no chest, the count has to reach 3.
    return StageScript::CanGetBossLootbox() && controllers->playerController->BossesDefeated() > BossesWithoutLootbox();
}

// A boss that gives no chest is no goal.
int FirstStageScript::GetNextBossWave(int waveZeroBased) const {
    const int boss = StageScript::GetNextBossWave(waveZeroBased);
    // With 10 waves to an invasion and 1 boss without a chest, the limit is 10: a boss at 10 is
    // passed over for 20, while one at 20 stays.
    return boss > InvasionWaveCount() * BossesWithoutLootbox() ? boss : boss + InvasionWaveCount();
}

int FirstStageScript::GetPreviousBossWave() const {
    const int boss = StageScript::GetPreviousBossWave();
    // A boss without a chest is treated as no boss at all, which leaves 0 as the previous one.
    return boss > InvasionWaveCount() * BossesWithoutLootbox() ? boss : 0;
}

void FirstStageScript::HandleAchievementUnlocks() {
    StageScript::HandleAchievementUnlocks();
    for (const WaveRewards::WaveUnlock& unlock : controllers->gameSettings->Balance().waves.stage1WaveUnlocks) {
        // Stopping here relies on the unlocks being sorted by wave, as a lower wave listed after a
        // higher one would not be reached.
        if (unlock.wave > controllers->achievements->CountWavesCleared()) break;
        if (unlock.unlocks == UnlockType::LOCATION) spots->UnlockNextLocation(true);
    }
}

void FirstStageScript::HandleWaveRewards() {
    const int wave = GlobalWave();
    // The global wave counts from 0 and the setting from 1, hence the added one.
    if (wave + 1 >= controllers->gameSettings->waveUnlockShop) controllers->infoBox->PushFirstGems();
    if (controllers->run.IsCohort({CohortType::StageTournament}) && wave >= waveActivateWorldMap &&
        !controllers->tutorial->HasUnlockedEvents())
        UnlockEvents();
    // Holds only for a wave beyond the cleared count, so replaying earlier waves neither logs
    // their health nor forces a remote update.
    if (controllers->achievements->CountWavesCleared() < wave) {
        Analytics::LogWaveHealth(wave + 1, GetEnemyHealth());
        // The dynamic health is updated through the callback handed to the remote controller, not
        // directly at this point.
        controllers->remote->ForceUpdate({this, &StageScript::UpdateDynamicHealth});
    }
    StageScript::HandleWaveRewards();
}

// The events take over as the goal only if the base's goal lies at or beyond their wave and that
// wave is still ahead: with 10, global waves 0 to 8 qualify. The base's GetStageGoalWave has to be
// named explicitly, because the override calls this method and would recurse without end.
bool FirstStageScript::AreEventsTheGoal() const {
    return controllers->run.IsCohort({CohortType::StageTournament}) &&
           StageScript::GetStageGoalWave() >= waveActivateWorldMap && GlobalWave() + 1 < waveActivateWorldMap;
}

int FirstStageScript::GetStageGoalWave() const {
    return AreEventsTheGoal() ? waveActivateWorldMap : StageScript::GetStageGoalWave();
}

GoalType FirstStageScript::GetStageGoalType() const {
    return AreEventsTheGoal() ? GoalType::Events : StageScript::GetStageGoalType();
}

float FirstStageScript::GetStageProgress() const {
    return AreEventsTheGoal() ? EventsProgress() : StageScript::GetStageProgress();
}

StageGoal::Shown FirstStageScript::ShownGoal() const {
    if (!AreEventsTheGoal()) return StageScript::ShownGoal();
    return {GoalType::Events, waveActivateWorldMap, EventsProgress()};
}

float FirstStageScript::EventsProgress() const {
    // With the events at 10, global wave 3 gives 3 / 9. Wave 9 would give 1, but by then
    // AreEventsTheGoal is false and the base's progress is shown.
    return static_cast<float>(GlobalWave()) / static_cast<float>(waveActivateWorldMap - 1);
}

// When HandleWaveRewards calls this, the events' wave has been reached and AreEventsTheGoal is
// false, so listeners receive the base's next goal. The announcement is guarded by its handle,
// while the two events are raised on each call.
void FirstStageScript::UnlockEvents() {
    onStageGoalWaveChanged.Invoke(GetStageGoalWave());
    onStageGoalTypeChanged.Invoke(GetStageGoalType());
    if (!announcingEvents) announcingEvents = StartTask(AnnounceEvents());
}

void FirstStageScript::ShowBuyTutorial() {
    if (!showingBuyHand) showingBuyHand = StartTask(ShowBuyHand());
}

void FirstStageScript::HideBuyTutorial() {
    // Stopped before hiding, or a task still waiting for the consent screen would show the hand
    // again afterwards.
    showingBuyHand.Stop();
    tutorialBuy->Hide();
}

// The consent screen comes first: a hand drawn over it would point through it at a button that cannot be pressed.
Task FirstStageScript::ShowBuyHand() {
    const CheckForGDPR& consent = *controllers->checkForGDPR;
    // Open info boxes delay the hand only if consent was being asked for at the start. The loop
    // then also outlasts boxes that follow the consent screen. Without a consent screen the hand
    // shows at once.
    if (consent.IsAsking())
        while (consent.IsAsking() || controllers->infoBox->GetModalCount() > 0) co_await NextFrame{};
    tutorialBuy->Show();
}

// The waits run one after another: a second's pause, the chests, then the tutorial and the
// collection screen. A chest gained during the last wait no longer holds the announcement back.
// The info box is pushed only when the particle sequence has finished.
Task FirstStageScript::AnnounceEvents() {
    co_await Seconds{1};
    while (controllers->playerController->HasLootboxToOpen()) co_await NextFrame{};
    while (controllers->tutorial->IsTutorial() || controllers->infoBox->collectionUI()->IsVisible())
        co_await NextFrame{};
    co_await controllers->inGameMenu->PlayEventUnlockedParticlesSequence();
    controllers->infoBox->PushEventsUnlocked();
}

void FirstStageScript::HandleTutorial() {
    StageScript::HandleTutorial();
    KeepHintsBetweenFirstSpots();
    // Has to come before the update below, whose merge hints are chosen from these counts.
    CountTowers();
    controllers->tutorial->IsTutorial() ? UpdateTutorial() : UpdateNotInTutorial();
}

// Over the road between the first two spots, where the lessons' hints cover neither them nor the portal, whatever
// the screen's shape.
void FirstStageScript::KeepHintsBetweenFirstSpots() {
    if (!towerLocation1 || !towerLocation2) return;
    // Only the height is averaged: spots at 2 and -1 put the hints at 0.5, and each hint keeps its
    // own x.
    const float between = (towerLocation1->GetObject().Position().y + towerLocation2->GetObject().Position().y) / 2;
    const InGameMenu& menu = *controllers->inGameMenu;
    for (const Ref<Object>& hint : {menu.tutorialMergeInfo, menu.tutorialBuyInfo})
        if (hint->IsActiveSelf()) hint->SetPosition({hint->Position().x, between});
}

void FirstStageScript::CountTowers() {
    level1TowerCount = level2TowerCount = level3TowerCount = 0;
    for (const Ref<TowerBase>& tower : controllers->towers->ActiveTowers()) {
        if (tower->IsMerging()) continue;
        // Each comparison adds 1 when it holds and 0 otherwise, so towers above level 3 are not
        // counted anywhere.
        level1TowerCount += tower->Level() == 1;
        level2TowerCount += tower->Level() == 2;
        level3TowerCount += tower->Level() == 3;
    }
}

// Raises the event on every call for as long as the step and its condition hold, so it is the
// listener that has to move the tutorial on. The step is read once at the top, so a listener that
// advances it cannot set off the next check in the same call.
void FirstStageScript::UpdateTutorial() {
    using enum TutorialStage;
    const TutorialStage step = controllers->tutorial->CurrentTutorial();
    if (step == TRASHCAN && stashUI->trashcan->ThrashCounter() > 0) onLessonStepMet.Invoke(TRASHCAN);
    if (step == PLACEMENT2 && towerLocation1->CurrentTower) onLessonStepMet.Invoke(PLACEMENT2);
    if (step == NEWPLACEMENT1 && towerLocation2->CurrentTower) onLessonStepMet.Invoke(NEWPLACEMENT1);
}

void FirstStageScript::UpdateNotInTutorial() {
    using enum TutorialStage;
    const TutorialGates& tutorial = *controllers->tutorial;
    const TutorialStage step = tutorial.CurrentTutorial();

    // A selected card of -1 stands for none, so the lesson waits until there is a card to switch
    // to and the tutorial is in one of the listed playing steps.
    if (!tutorial.CompletedSwitchTower() && static_cast<int>(tutorial.SelectedSwitchCard()) != -1 &&
        tutorial.IsInTutorial({PLAYING4, PLAYING5, PLAYING6, PLAYING7, PLAYING8}))
        onLessonDue.Invoke(SWITCHTOWER2);
    UpdateMergeReminder();
    if (step == PLAYING1) StartBuyOrMergeHint();
    if (IsRouletteUpgradeDue(step)) onLessonDue.Invoke(ROULETTEUPGRADE1);

    if (!controllers->didShowTowerPickupInfo &&
        Invasion() + 1 >= controllers->gameSettings->roundCountTowerPickupInfo) {
        // Set before the delay starts, as this runs again during those seconds and would otherwise
        // schedule the info many times.
        controllers->didShowTowerPickupInfo = true;
        CallAfter(kPickupInfoDelay, &FirstStageScript::ShowTowerPickupInfo);
    }
}

void FirstStageScript::UpdateMergeReminder() {
    if (controllers->didShowMergeInfo || !controllers->tutorial->CompletedFirstSteps()) return;
    // The countdown lives in the hub and runs only after the first steps are completed, so time
    // spent in those lessons does not use it up.
    controllers->timeLeftBeforePushingMergeInfo -= Time::Delta();
    // A full stash brings the reminder at once, whatever time is left.
    if (controllers->timeLeftBeforePushingMergeInfo > 0 && !spots->IsStashFull()) return;
    controllers->run.ShownMergeInfo();
    controllers->infoBox->PushMergeInfo();
    Analytics::LogGuide("guide11");
}

// Raises at most one lesson per call. Buying comes first: with 5 towers bought, the 3 still
// missing must all be affordable together. Otherwise the exact tower counts tell how far the
// merging has come: four of level 1, then two with one of level 2, then two of level 2, and later
// two of level 3. Other mixes raise nothing.
void FirstStageScript::StartBuyOrMergeHint() {
    using enum TutorialStage;
    const int towersToBuy = kTutorialTowerCount - controllers->levelManager->countTowersBought;
    if (towersToBuy > 0 && controllers->economy->CanAffordTowers(static_cast<float>(towersToBuy)))
        onLessonDue.Invoke(BUY2);
    else if (level1TowerCount == 0 && level2TowerCount == 2)
        onLessonDue.Invoke(NEWMERGE6);
    else if (level1TowerCount == 2 && level2TowerCount == 1)
        onLessonDue.Invoke(NEWMERGE5);
    else if (level1TowerCount == 4)
        onLessonDue.Invoke(NEWMERGE4);
    else if (level3TowerCount == 2)
        onLessonDue.Invoke(NEWMERGE7);
}

bool FirstStageScript::IsRouletteUpgradeDue(TutorialStage step) {
    using enum TutorialStage;
    // Both ends are included, and the ranges depend on the order of the TutorialStage values, so a
    // step inserted between two bounds is covered as well.
    const auto isIn = [step](TutorialStage first, TutorialStage last) { return first <= step && step <= last; };
    if (isIn(BUY, NEWMERGE7) || isIn(ROULETTEUPGRADE1, ROULETTEUPGRADE4) || isIn(STCUPGRADE1, STCUPGRADE6) ||
        isIn(SWITCHTOWER1, SWITCHTOWER5))
        return false;

    // Fetched again for as long as the kept state has no data, and reused after that.
    if (!rouletteCard || !rouletteCard->data)
        rouletteCard = controllers->cardController->GetCardState(CardID::C_Roulette);
    // Level 0 limits the lesson to the card's first upgrade.
    return rouletteCard->Level() == 0 && rouletteCard->CanLevelUp();
}

void FirstStageScript::ShowTowerPickupInfo() {
    controllers->infoBox->PushTowerPickupInfo();
}

}  // namespace game
