/*
 * Runs the short lessons that break into the player's current step and later hand it back. A
 * lesson is a chain of numbered steps: an End method leaves its own step with LeaveInjected,
 * clears the pointer and often injects the next step, and it is called when the awaited press or
 * page change comes. ShowInjected also raises the shared isTutorial flag and refuses inside
 * another lesson, whereas TutorialInjectStep just records the step. A step must be left before the
 * next is injected, since a second injected step is refused. Progress flags live in the shared
 * tutorial state.
 */
#include "game/tutorial/InjectedLessons.h"

#include "game/base/identity/CardID.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/details/CardComparisonUIController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/economy/boosts/TowerBonusOverview.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/LessonPointer.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

void InjectedLessons::StartTrashcanTutorial() {
    // ShowInjected stands last because it already changes the current step; a refusal by
    // isTutorial must leave that step alone.
    if (isTutorial || !ShowInjected(TRASHCAN)) return;
    StageScript& stage = *controllers->stageActive;
    const TowerController& towers = *controllers->towers;
    const Ref<TowerBase> lowest = towers.GetLowestLevelTower(true);
    tutorial.targetTowerPlacement = towers.GetLatestTower();
    // The latest tower gives way just to a strictly lower one: with the latest at level 3 and the
    // lowest at level 2 the hand starts from the level 2 tower, while at equal levels it stays
    // with the latest.
    if (lowest && lowest->Level() < tutorial.targetTowerPlacement->Level()) tutorial.targetTowerPlacement = lowest;
    if (tutorial.targetTowerPlacement && stage.spots->spotTrash)
        stage.ShowTutorialHand(tutorial.targetTowerPlacement->GetObject(), stage.spots->spotTrash->GetObject());
    if (TrashInfo()) TrashInfo()->Show();
}

void InjectedLessons::EndTrashcanTutorial() {
    // Leaving comes first, so a call at a different step touches neither the hand nor the info.
    if (!LeaveInjected(TRASHCAN)) return;
    controllers->stageActive->HideTutorialHand();
    if (TrashInfo()) TrashInfo()->Hide();
}

// Reminds the player of the boss button while a wave is being repeated. The first reminder needs
// no waiting; once hasRetriedBoss is above zero, enough checks with an easy boss fight must be
// counted first. With an interval of 3, the checks that bring the counter to 1 and 2 return, and
// the one that makes it 3 goes on and sets it back to 0.
void InjectedLessons::CheckBossRetry() {
    const TutorialSettings& settings = gameSettings().tutorials;
    if (state.hasRetriedBoss >= settings.bossRetryRemindCount || !controllers->stageActive->RepeatCurrentWave()) return;
    const TopUI& topBar = *controllers->inGameMenu->topUI;
    if (topBar.IsBossFightEasy()) ++EditState().retryBossWaveCounter;
    if (state.hasRetriedBoss > 0 && state.retryBossWaveCounter < settings.bossRetryRemindInterval) return;
    EditState().retryBossWaveCounter = 0;
    // The button is gone once the player has asked for the boss, and only its press ends this step.
    if (!topBar.tutorialBossRetry->IsActiveInHierarchy() || !ShowInjected(BOSS_RETRY)) return;
    Pointer().Overlay().SetText(settings.textBossRetry);
    Pointer().Overlay().ShowText();
    Pointer().Overlay().BeginFocusCircle(topBar.tutorialBossRetry, LessonPointer::kFocusSize, true);
}

void InjectedLessons::EndBossRetry() {
    if (InjectedStep() != BOSS_RETRY) return;
    ++EditState().hasRetriedBoss;
    // Written straight to the state, as the EditState call just above has already marked the
    // record for saving.
    state.retryBossWaveCounter = 0;
    isTutorial = false;
    TutorialToPrevious();
    Pointer().Overlay().EndAll();
}

// Called for a new copy and again at load; the stored handle keeps a second wait from being
// started beside the first.
void InjectedLessons::StartSTCUpgrade1() {
    if (IsFirstStage() && !state.completededSTCUpgrade && !stcUpgradeStart)
        stcUpgradeStart = StartTask(RunSTCUpgrade1());
}

Task InjectedLessons::RunSTCUpgrade1() {
    // Waits for free play, because TutorialInjectStep would refuse during another injected step
    // and its result is not looked at here.
    co_await Until{[this] { return !isTutorial && !IsInLesson(); }};
    // Injected before the second wait, so that the place is taken and no other injected lesson can
    // get in while the screens close. isTutorial stays down meanwhile.
    TutorialInjectStep(STCUPGRADE1);
    co_await Until{[this] { return !IsScreenOpen(); }};
    // The copies or the crystals may be spent by now, and the lesson could then only be left by paying gems.
    if (!controllers->cardController->GetCardState(CardID::C_TowerSTC)->CanLevelUp()) {
        LeaveInjected(STCUPGRADE1);
        co_return;
    }
    // Set before the page opens: closing that page moves the lesson on, and from here
    // StartSTCUpgrade1 must not begin it a second time.
    EditState().completededSTCUpgrade = true;
    controllers->infoBox->PushMediumCurrency();
}

void InjectedLessons::EndSTCUpgrade1() {
    // The crystal page reports its closing outside the lesson too; LeaveInjected lets the call
    // through at STCUPGRADE1 alone.
    if (!LeaveInjected(STCUPGRADE1)) return;
    Pointer().Overlay().EndAll();
    if (!ShowInjected(STCUPGRADE2)) return;
    Pointer().BottomBar().EnableCardCollection();
    Pointer().PointBottomBarAt(Pointer().BottomBar().tutorialCollection);
}

void InjectedLessons::EndSTCUpgrade2() {
    if (!LeaveInjected(STCUPGRADE2)) return;
    Pointer().StopPointingBottomBar();
    SendGuideEvent(14);
    // The earlier step is back in place during this wait. The pointer's collection-opening flag
    // counts as a lesson, which keeps ShowInjected from starting something else in the gap.
    StartTask(Pointer().AfterCollectionOpens({&tutorial, [this] { StartSTCUpgrade3(); }}));
}

void InjectedLessons::StartSTCUpgrade3() {
    // The collection or the shop may have got in ahead of the lesson's first screen.
    if (!controllers->cardController->GetCardState(CardID::C_TowerSTC)->CanLevelUp()) return;
    // TutorialInjectStep rather than ShowInjected: isTutorial stays down while the player picks
    // the tile in the collection.
    if (IsFirstStage() && TutorialInjectStep(STCUPGRADE3)) Pointer().PointCollectionAtTarget();
}

void InjectedLessons::EndSTCUpgrade3() {
    if (!LeaveInjected(STCUPGRADE3)) return;
    Pointer().Collection().ResetTutorialHandTarget(true);
    SendGuideEvent(15);
    if (IsFirstStage() && TutorialInjectStep(STCUPGRADE4))
        Pointer().Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialUpgradeButtonTarget());
}

void InjectedLessons::EndSTCUpgrade4() {
    // Level-ups outside the lesson arrive here as well, so the logging must stay behind this
    // check.
    if (!LeaveInjected(STCUPGRADE4)) return;
    Analytics::LogFtueUpgradeSTC(true);
    Pointer().Collection().ResetTutorialHandTarget(true);
    SendGuideEvent(16);
    if (IsFirstStage() && ShowInjected(STCUPGRADE5))
        Pointer().Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialExitButtonTarget());
}

void InjectedLessons::EndSTCUpgrade5() {
    if (!LeaveInjected(STCUPGRADE5)) return;
    Pointer().Overlay().EndAll();
    // Step 6 ends when the collection closes, hence the hand at its exit.
    if (IsFirstStage() && TutorialInjectStep(STCUPGRADE6)) Pointer().Collection().tutorialHandExit->Show();
    SendGuideEvent(17);
}

void InjectedLessons::EndSTCUpgrade6() {
    if (!LeaveInjected(STCUPGRADE6)) return;
    Pointer().Collection().tutorialHandExit->Hide();
    // LeaveInjected has just restored the earlier step; SaveStep replaces it with PLAYING6 and
    // writes the record at once.
    SaveStep(PLAYING6);
    SendGuideEvent(18);
}

// Takes one card: once selectedSwitchCard is set, later cards return here. A card that is already
// slotted needs no lesson.
void InjectedLessons::StartSwitchTowerEntry(CardID card) {
    if (isTutorial || state.completedSwitchTower || !IsFirstStage() || selectedSwitchCard != kNoCard) return;
    for (const auto& slot : controllers->cardController->filledSlots())
        if (slot->CardIDeither() == card) return;
    // The tile of a later island's card cannot be tapped, and the lesson has no other way out.
    const CardController& cards = *controllers->cardController;
    if (cards.GetDefinition(card)->stageUnlock > cards.StagesVisited()) return;
    selectedSwitchCard = card;
    // When it cannot start now, the first island starts it at the next step of free play.
    if (!IsBetweenTutorial(BUYLOOTBOX1, BUYLOOTBOX3)) StartSwitchTower1();
}

// The lesson's card is known only while the game runs, and its steps reach the disk only with the next save. So
// the card is chosen again from the collection, and the first island starts the lesson at its next step of free
// play, as it does for a card that came during the first chest.
void InjectedLessons::ResumeSwitchTower(bool lessonWasLeft) {
    if (!IsFirstStage() || (state.completedSwitchTower && !lessonWasLeft)) return;
    const CardController& cards = *controllers->cardController;
    // A card is due when it is owned, Rare or Epic, unlocked by a stage already visited, and a
    // different card holds the slot of its tower type. An empty slot makes it not due, as there is
    // nothing to switch from.
    const auto isDue = [&cards](CardID card) {
        if (!cards.HasCard(card)) return false;
        const CardRarity rarity = GetCardRarity(card);
        if (rarity != CardRarity::Rare && rarity != CardRarity::Epic) return false;
        const auto slotted = cards.GetActiveSlot(GetTowerType(card));
        const auto definition = cards.GetDefinition(card);
        return slotted && slotted->CardIDeither() != card && definition &&
               definition->stageUnlock <= cards.StagesVisited();
    };
    // A card already chosen is kept while it is still due; otherwise the first due one in the
    // order of availableTowerCards is taken.
    if (!isDue(selectedSwitchCard)) {
        const auto& towers = cards.availableTowerCards;
        const auto due =
            std::find_if(towers.begin(), towers.end(), [&](const auto& tower) { return isDue(tower->ID()); });
        // Nothing to switch to, or switched already before the game was left.
        if (due == towers.end()) return;
        selectedSwitchCard = (*due)->ID();
    }
    // Steps 1 and 2 raise this flag as they begin, so a lesson that was cut short has it set. It
    // is lowered here so that the switch counts as still to be done.
    if (state.completedSwitchTower) EditState().completedSwitchTower = false;
}

void InjectedLessons::StartSwitchTower1() {
    if (state.loadedOldTutorial || !ShowInjected(SWITCHTOWER1)) return;
    // No EditState is needed, because ShowInjected has marked the record through OverrideTutorial.
    state.completedSwitchTower = true;
    Pointer().BottomBar().EnableCardCollection();
    // With no shop to leave, the step ends on the spot and step 2 follows in the same call.
    if (!Pointer().PointAtShopExit()) EndSwitchTower1();
}

void InjectedLessons::EndSwitchTower1() {
    if (!LeaveInjected(SWITCHTOWER1)) return;
    Pointer().Overlay().EndAll();
    StartSwitchTower2();
}

void InjectedLessons::StartSwitchTower2() {
    if (!IsFirstStage()) return;
    // The player may have switched unprompted while the lesson waited for its turn.
    const auto slotted = controllers->cardController->GetActiveSlot(GetTowerType(selectedSwitchCard));
    if (!slotted || slotted->CardIDeither() == selectedSwitchCard) {
        // Nothing is left to teach, so the lesson counts as done without showing a step.
        EditState().completedSwitchTower = true;
        return;
    }
    if (!ShowInjected(SWITCHTOWER2)) return;
    state.completedSwitchTower = true;
    Pointer().BottomBar().EnableCardCollection();
    Pointer().PointBottomBarAt(Pointer().BottomBar().tutorialCollection);
}

void InjectedLessons::EndSwitchTower2() {
    if (!LeaveInjected(SWITCHTOWER2)) return;
    Pointer().StopPointingBottomBar();
    // Steps 3 to 5 are injected without raising isTutorial, while the player works in the
    // collection and its comparison page.
    if (!IsFirstStage() || !TutorialInjectStep(SWITCHTOWER3)) return;
    Pointer().Collection().SetTutorialHandTarget(selectedSwitchCard);
    Pointer().Collection().focus->ShowFocus();
}

void InjectedLessons::EndSwitchTower3() {
    if (!LeaveInjected(SWITCHTOWER3)) return;
    Pointer().Collection().ResetTutorialHandTarget(true);
    if (IsFirstStage() && TutorialInjectStep(SWITCHTOWER4))
        Pointer().Overlay().BeginPressingHand(controllers->infoBox->cardComparisonUI()->TutorialSelectButtonTarget());
}

void InjectedLessons::EndSwitchTower4() {
    if (!LeaveInjected(SWITCHTOWER4)) return;
    Analytics::LogRaritySwitch(true);
    Pointer().Overlay().EndAll();
    if (IsFirstStage() && TutorialInjectStep(SWITCHTOWER5)) Pointer().Collection().tutorialHandExit->Show();
}

void InjectedLessons::EndSwitchTower5() {
    if (LeaveInjected(SWITCHTOWER5)) Pointer().Collection().tutorialHandExit->Hide();
}

void InjectedLessons::StartTowerBoost1() {
    // The step and isTutorial are taken at once, though the hand waits in RunTowerBoost1 until the
    // screens are closed.
    if (!IsFirstStage() || !ShowInjected(TOWERBOOST1)) return;
    SendGuideEvent(13);
    StartTask(RunTowerBoost1());
}

Task InjectedLessons::RunTowerBoost1() {
    co_await Until{[this] { return !IsScreenOpen(); }};
    // The step may have ended during the wait, and pointing now would leave a hand whose step is
    // already over.
    if (!At(TOWERBOOST1)) co_return;
    Analytics::LogFtueRVTutorialLaunched();
    Pointer().PointBottomBarAt(Pointer().BottomBar().tutorialTowerSpeed);
}

void InjectedLessons::EndTowerBoost1(TowerBonusOverview* towerBoost) {
    if (!LeaveInjected(TOWERBOOST1)) return;
    Pointer().StopPointingBottomBar();
    // The step is injected even for a null page; just the pointing needs it.
    if (IsFirstStage() && TutorialInjectStep(TOWERBOOST2) && towerBoost) towerBoost->FTUEPointToAccept();
}

void InjectedLessons::EndTowerBoost2(TowerBonusOverview* towerBonusOverview) {
    constexpr float kChargeSeconds = 0.75f;
    if (!LeaveInjected(TOWERBOOST2)) return;
    EditState().hasUsedTowerSpeedBonus = true;
    if (!towerBonusOverview) return;
    towerBonusOverview->FTUEPointerHide();
    // The page is given the same 0.75 seconds below, so step 3 is injected in time with its close
    // hint. The page is tested again because it may have been closed meanwhile.
    CallAfter(kChargeSeconds, [this, page = Ref<TowerBonusOverview>(towerBonusOverview)] {
        // Only closing the page ends this step, so the page must still be open.
        if (IsFirstStage() && page && page->isRequested) TutorialInjectStep(TOWERBOOST3);
    });
    towerBonusOverview->FTUEPointToClose(kChargeSeconds);
}

void InjectedLessons::EndTowerBoost3() {
    // Step 3 was injected without raising isTutorial, so restoring the earlier step is enough.
    if (At(TOWERBOOST3)) TutorialToPrevious();
}

void InjectedLessons::StartEventsUnlocked() {
    if (!ShowInjected(EVENTSUNLOCKED)) return;
    controllers->inGameMenu->ShowWorldMapFocus(true);
}

void InjectedLessons::EndEventsUnlocked() {
    if (!LeaveInjected(EVENTSUNLOCKED)) return;
    controllers->inGameMenu->ShowWorldMapFocus(false);
    // Set when the focus is answered, not when it is shown, so a lesson cut short is not recorded
    // as done.
    EditState().hasUnlockedEvents = true;
}

void InjectedLessons::StartMilestones(Object& milestoneBox) {
    if (ShowInjected(MILESTONE)) Pointer().Overlay().BeginFocusRounded(&milestoneBox, {250, 300}, true);
}

void InjectedLessons::EndMilestones() {
    if (!LeaveInjected(MILESTONE)) return;
    Pointer().Overlay().EndAll();
    EditState().completedMilestoneTutorial = true;
}

}  // namespace game
