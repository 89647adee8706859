/*
 * Leads the player through the first island's opening: buy four towers, merge them into one of
 * level 3, place it, buy four more and merge everything into one of level 4. Later steps place a
 * tower on the second spot. Each step shows a hint and waits for the matching End method or
 * OnTowerMerged, which ignores events that belong to other steps. StartMerge looks at the towers
 * that are really there, so it can pass over merges already done, and ResumeOpening relies on this
 * to enter the chain midway.
 */
#include "game/tutorial/FirstSteps.h"

#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/economy/Economy.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

using enum TutorialStage;

// The first island's spots, in the order they are unlocked.
constexpr std::string_view kFirstSpot = "TowerLocation2";
constexpr std::string_view kSecondSpot = "TowerLocation1";

// Towers bought by the end of the first and of the second round of buying.
constexpr int kFirstBatch = 4;
// Eight purchases merge into a single level 4 tower.
constexpr int kBothBatches = 8;

// The level of the two towers that a step joins. Each batch merges 1 with 1 twice and then 2 with
// 2; NEWMERGE7 joins the two level 3 towers that result.
int LevelMergedAt(TutorialStage step) {
    if (step == NEWMERGE7) return 3;
    return step == NEWMERGE3 || step == NEWMERGE6 ? 2 : 1;
}

int CountTowers(const TowerController& towers, auto test) {
    const auto& active = towers.ActiveTowers();
    return static_cast<int>(std::count_if(active.begin(), active.end(), test));
}

}  // namespace

// The step, the count of purchases and the towers reach the disk at different moments, so after a crash they can
// disagree. The towers decide: nothing can be thrown away yet, so they tell what has been bought and merged.
void FirstSteps::ResumeOpening() {
    isTutorial = false;
    if (!IsFirstStage()) return;
    const TowerController& towers = *controllers->towers;
    int bought = 0;
    // Two towers merge into one of the next level, so a tower of level n stands for 2^(n-1)
    // purchases. Levels 3, 1 and 1 give 4 + 1 + 1 = 6. The clamp counts a tower of level 4 or more
    // as 8.
    for (const TowerBase* tower : towers.ActiveTowers()) bought += 1 << std::clamp(tower->Level() - 1, 0, 3);
    controllers->levelManager->countTowersBought = bought;
    // Four towers of level 1 mean that the latest batch has not been merged at all.
    const bool isUnmerged =
        CountTowers(towers, [](const TowerBase* tower) { return tower->Level() == 1; }) >= kFirstBatch;

    if (bought < kFirstBatch) return StartFirstBuy();
    // The second of the two steps need not be exact. With levels 3, 2 and 2, StartMerge finds no
    // level 1 pair for NEWMERGE5, sees higher towers and moves on to NEWMERGE6, which fits.
    if (bought >= kBothBatches) return StartMerge(isUnmerged ? NEWMERGE4 : NEWMERGE5);
    if (!towers.FindTower(3)) return StartMerge(isUnmerged ? NEWMERGE1 : NEWMERGE2);
    if (!controllers->stageActive->GetSpot(kFirstSpot)->CurrentTower) return StartPlacement1();
    // Only the rest of the second batch has to be affordable: after 6 purchases, two more towers.
    if (controllers->economy->CanAffordTowers(static_cast<float>(kBothBatches - bought))) return StartBuy2();
    OverrideTutorial(PLAYING1);
}

Ref<FirstStageScript> FirstSteps::FirstStage() const {
    return controllers->stageActive.As<FirstStageScript>();
}

void FirstSteps::StartFirstBuy() {
    StartBuy(BUY);
}

void FirstSteps::StartBuy2() {
    StartBuy(BUY2);
}

void FirstSteps::StartBuy(TutorialStage step) {
    if (!IsFirstStage()) return;
    isTutorial = true;
    SaveStep(step);
    FirstStage()->ShowBuyTutorial();
    // The next wave waits for these towers.
    if (step == BUY2) controllers->inGameMenu->ShowTutorialBuyInfo(true);
}

// Takes down the hints of either round and returns the number of level 1 towers, from which the
// callers pick the merge to begin with.
int FirstSteps::EndBuy() {
    isTutorial = false;
    FirstStage()->HideBuyTutorial();
    controllers->inGameMenu->ShowTutorialBuyInfo(false);
    return CountTowers(*controllers->towers, [](const TowerBase* tower) { return tower->Level() == 1; });
}

void FirstSteps::EndFirstBuy() {
    if (!At(BUY)) return;
    // Four fresh towers start at the first merge. A resumed round can hold a level 2 tower and end
    // with only two fresh ones; its first merge is done, so it goes on at NEWMERGE2.
    if (EndBuy() == 4)
        StartMerge1();
    else
        StartMerge(NEWMERGE2);
}

void FirstSteps::EndBuy2() {
    if (!At(BUY2)) return;
    const int fresh = EndBuy();
    // Four fresh towers are a whole batch. Two mean that the other pair is merged already, so
    // NEWMERGE4 is passed over.
    if (fresh == 4) StartMerge(NEWMERGE4);
    if (fresh == 2) StartMerge(NEWMERGE5);
}

void FirstSteps::StartMerge1() {
    // Relies on the order of TutorialStage: a player past MERGE is not sent back to the first
    // merge.
    if (CurrentTutorial() <= MERGE) StartMerge(NEWMERGE1);
}

void FirstSteps::StartMerge(TutorialStage step) {
    if (step == NEWMERGE2) SendGuideEvent(2);
    if (!IsFirstStage()) return;
    const TowerController& towers = *controllers->towers;
    // A merge still running would make the levels misleading, so the choice waits, frame by frame,
    // until all towers are at rest.
    if (towers.ActiveTowers().empty() ||
        CountTowers(towers, [](const TowerBase* each) { return !each->IsNotMerging(); }))
        return RetryNextFrame({&tutorial, [this, step] { StartMerge(step); }});

    const int level = LevelMergedAt(step);
    Ref<TowerBase> from = towers.FindTower(level);
    // Leaving out the first tower's ID keeps a tower from being paired with itself.
    Ref<TowerBase> to = from ? towers.FindTower(level, from->ID()) : nullptr;
    if (!to) {
        // The layout is saved with the merge and the step a little later, so a resumed step may be done already.
        if (CountTowers(towers, [&](const TowerBase* each) { return each->Level() > level; })) return AfterMerge(step);
        // There is nothing to merge: let the battle earn more towers.
        isTutorial = false;
        return;
    }

    // A tower on the field should stay there, or the merge leaves the island undefended.
    if (!from->parent->isStash) std::swap(from, to);
    if (step == NEWMERGE5) SendGuideEvent(7);
    ShowPlacement(step, *from, to->GetObject());
    controllers->inGameMenu->ShowTutorialMergeInfo(true);
}

void FirstSteps::OnTowerMerged() {
    // Two ranges, because placing the first tower and the second round of buying come between
    // NEWMERGE3 and NEWMERGE4.
    if (!IsBetweenTutorial(NEWMERGE1, NEWMERGE3) && !IsBetweenTutorial(NEWMERGE4, NEWMERGE7)) return;
    const TutorialStage step = CurrentTutorial();
    controllers->stageActive->HideTutorialHand();
    // No further hint follows the last merge, so it need not wait for the animation as the others
    // do.
    if (step == NEWMERGE7) return AfterMerge(step);
    if (step == NEWMERGE3) {
        controllers->inGameMenu->ShowTutorialMergeInfo(false);
        Analytics::LogFtueMergeFirst(true);
    }
    CallAfter(artSettings().timeMergeAnimation, [this, step] { AfterMerge(step); });
}

void FirstSteps::AfterMerge(TutorialStage step) {
    if (step == NEWMERGE3) return StartPlacement1();
    // The next merge is the next enum value, so NEWMERGE1 to NEWMERGE3 and NEWMERGE4 to NEWMERGE7
    // must stay consecutive.
    if (step != NEWMERGE7) return StartMerge(static_cast<TutorialStage>(static_cast<int>(step) + 1));
    isTutorial = false;
    controllers->inGameMenu->ShowTutorialMergeInfo(false);
    state.completedFirstSteps = true;
    Analytics::LogFtueMergeSecond(true);
    SaveStep(PLAYING2);
}

// Serves merges and placements alike: `spot` is either the tower to merge with or a location on
// the field.
void FirstSteps::ShowPlacement(TutorialStage step, TowerBase& tower, Object& spot) {
    tutorial.targetTowerPlacement = &tower;
    isTutorial = true;
    SaveStep(step);
    controllers->stageActive->ShowTutorialHand(tower.GetObject(), spot);
}

void FirstSteps::FinishPlacement(TutorialStage next) {
    isTutorial = false;
    controllers->stageActive->HideTutorialHand();
    SaveStep(next);
}

void FirstSteps::StartPlacement1() {
    if (!IsFirstStage()) return;
    const Ref<TowerBase> tower = controllers->towers->FindTower(3);
    // The level 3 tower comes from NEWMERGE3 and may not be found at once, so the step tries again
    // on the next frame.
    if (!tower) return RetryNextFrame({&tutorial, [this] { StartPlacement1(); }});
    TowerSpotController& spots = *controllers->stageActive->spots;
    // Unlocks only when no spot is open yet, so that a retry or a resumed step does not open a
    // second one.
    if (spots.unlockedSpotsTowers.empty()) spots.UnlockNextLocation(false);
    controllers->inGameMenu->ShowTutorialMergeInfo(false);
    ShowPlacement(NEWPLACEMENT1, *tower, spots.GetSpot(kFirstSpot)->GetObject());
}

void FirstSteps::EndPlacement1() {
    SendGuideEvent(3);
    if (At(NEWPLACEMENT1)) FinishPlacement(PLAYING1);
}

bool FirstSteps::IsSpotAnnouncementDue() const {
    // On any other island the step would never end, and the announcement would repeat for ever.
    if (!At(PLAYING2) || !IsFirstStage()) return false;
    const int nextWave = controllers->playerController->WaveOneBased();
    return gameSettings().Balance().waves.GetUnlock(controllers->run.CurrentNormalStageNumber(), nextWave) ==
           UnlockType::LOCATION;
}

// True means that the announcement is queued and the level has already been moved to
// SucceededWave. The step stays PLAYING2 until StartPlacement2.
bool FirstSteps::CheckPlacement2() {
    if (!IsSpotAnnouncementDue()) return false;
    controllers->infoBox->PushUnlockInfo(UnlockType::LOCATION);
    SendGuideEvent(8);
    controllers->levelManager->ChangeState(LevelManagerScript::LevelState::SucceededWave);
    return true;
}

void FirstSteps::StartPlacement2() {
    // PLACEMENT2 itself is accepted too, so that ResumePlacement2 can show the hint again.
    if (!IsBetweenTutorial(PLAYING2, PLACEMENT2) || !IsFirstStage()) return;
    const Ref<TowerBase> tower = controllers->towers->GetHighestLevelTower();
    const Ref<TowerLocationScript> spot = controllers->stageActive->GetSpot(kSecondSpot);
    if (!tower || !spot) return RetryNextFrame({&tutorial, [this] { StartPlacement2(); }});
    ShowPlacement(PLACEMENT2, *tower, spot->GetObject());
}

void FirstSteps::ResumePlacement2() {
    // The wave that unlocks the spot may not have been saved. It is then played again, and announces the spot again.
    if (IsFirstStage() && controllers->stageActive->GetSpot(kSecondSpot)->isUnlocked)
        StartPlacement2();
    else
        OverrideTutorial(PLAYING2);
}

void FirstSteps::EndPlacement2() {
    if (!At(PLACEMENT2)) return;
    // This placement fills the same spot that StartDOTPlacement points at, so that lesson is
    // marked as done as well.
    state.completedDotTutorial = true;
    FinishPlacement(PLAYING3);
    SendGuideEvent(10);
}

void FirstSteps::StartDOTPlacement() {
    if (!IsFirstStage() || state.completedDotTutorial) return;
    const Ref<TowerBase> tower = controllers->towers->GetLatestTower();
    // Gives up when there is no tower, where the other placements try again.
    if (!tower) return;
    ShowPlacement(PLACEMENT3, *tower, controllers->stageActive->GetSpot(kSecondSpot)->GetObject());
    FirstStage()->focusGreenTower->ShowFocus();
}

void FirstSteps::EndDOTPlacement() {
    if (!At(PLACEMENT3)) return;
    state.completedDotTutorial = true;
    FinishPlacement(PLAYING4);
    CallAfter(1, [this] { HideGreenTowerFocus(); });
}

// Runs after a delay in which the island may have changed, so the stage is checked again before
// its script is used.
void FirstSteps::HideGreenTowerFocus() {
    if (IsFirstStage()) FirstStage()->focusGreenTower->HideFocus();
}

}  // namespace game
