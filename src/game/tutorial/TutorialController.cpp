/*
 * Keeps the tutorial's current step and moves it on as the game reports events. Listen connects
 * the game's events to handlers, which pick a lesson by the current step, while ListenToStage does
 * the same for the stage being played. LoadTutorialState reads the saved record, and LoadTutorial
 * then repairs the step and resumes, restarts or drops the lesson it belongs to. A lesson can
 * interrupt another step by injection, which stores that step in prevTutorial and restores it on
 * leaving. Many checks compare steps by their order in TutorialStage, so moving an enumerator
 * changes behaviour.
 */
#include "game/tutorial/TutorialController.h"

#include "game/base/cards/CardState.h"
#include "game/base/identity/CardID.h"
#include "game/base/identity/CardType.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "game/battle/towers/spots/UI_UnlockPopup.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/details/CardComparisonUIController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/cards/details/UI_CardDetails.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/screens/SwitchCardUI.h"
#include "game/economy/boosts/TowerBonusOverview.h"
#include "game/economy/rewards/PremiumCurrencyPopUp.h"
#include "game/economy/rewards/UI_MediumCurrency.h"
#include "game/economy/shop/LootboxShopSection.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoPagesScript.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/PlayerController.h"
#include "game/world/screens/EventAnnouncementScreen.h"
#include "game/world/screens/EventsUnlockedScreen.h"
#include "game/world/screens/UI_Leaderboard.h"

namespace game {

REGISTER(TutorialController);

namespace {

// Towers bought by the end of the first and of the second round of buying.
constexpr int kTowersOfFirstBuy = 4;
constexpr int kTowersOfSecondBuy = 8;

}  // namespace

// Each part raises what happened in its own words; the lessons that wait for it are told here. The hub's parts
// and the pages outlive a restart, so listening again only keeps the one listener each.
void TutorialController::Listen() {
    BottomGUIController& bottomBar = *controllers->inGameMenu->bottomGUI;
    bottomBar.onShopOpening.AddLazyListener(this, &TutorialController::EndBuyLootbox1);
    bottomBar.onCollectionOpening.AddLazyListener(this, &TutorialController::OnCollectionOpening);
    // Both ways to the map, and a recording set-up whenever the scene holds one, speak through the run.
    controllers->run.onMapRequested.AddLazyListener(this, &TutorialController::EndEventsUnlocked);
    controllers->run.onTutorialsSkipped.AddLazyListener(this, &TutorialController::SkipAll);
    controllers->infoBox->onCardSwitchRequested.AddLazyListener(this, &TutorialController::OnCardSwitchRequested);

    // The screen hub is set up after the tutorial, so its pages are taken from where they stand.
    const InfoPagesScript& pages = *controllers->inGameMenu->infoPages;
    UI_Shop& shop = *pages.premiumCurrencyShopUI;
    shop.onForcedClose.AddLazyListener(this, &TutorialController::OnShopForcedClose);
    shop.shopSectionLootbox->onBeginnerLootboxBuying.AddLazyListener(this, &TutorialController::EndBuyLootbox2);
    pages.lootboxOpen->onClaimed.AddLazyListener(this, &TutorialController::OnLootboxClaimed);
    pages.collectionUI->onClosing.AddLazyListener(this, &TutorialController::OnCollectionClosing);
    pages.cardOverview->onClosing.AddLazyListener(this, &TutorialController::OnCardOverviewClosing);
    pages.cardOverview->onShowingFrame.AddLazyListener(this, &TutorialController::OnCardOverviewShowing);
    pages.collectionUI->onTileOverviewOpening.AddLazyListener(this, &TutorialController::OnTileOverviewOpening);
    pages.collectionUI->onTileComparisonOpening.AddLazyListener(this, &TutorialController::EndSwitchTower3);
    pages.cardComparisonUI->onCardSelected.AddLazyListener(this, &TutorialController::EndSwitchTower4);
    // A card can be levelled up from the overview or from either side of the comparison, so the
    // three panels report to the same handler.
    for (UI_CardDetails* details : {&pages.cardOverview->Details(), &pages.cardComparisonUI->ActiveDetails(),
                                    &pages.cardComparisonUI->NewDetails()})
        details->onLevelledUp.AddLazyListener(this, &TutorialController::OnCardLevelledUp);
    pages.uIResourced->onScreenReady.AddLazyListener(this, &TutorialController::OnScreenReady);
    SwitchCardUI& switcher = *pages.switchTowers;
    switcher.onOpened.AddLazyListener(this, &TutorialController::OnSwitchCardUIOpen);
    switcher.onSwapped.AddLazyListener(this, &TutorialController::OnSwitchCardUISwapped);

    CardController& cards = *controllers->cardController;
    cards.onCopyAdded.AddLazyListener(this, &TutorialController::OnCardCopyAdded);
    cards.onTowerCardDropped.AddLazyListener(this, &TutorialController::OnCardAdded);

    controllers->towers->onMerged.AddLazyListener(this, &TutorialController::OnTowerMerged);
    LevelManagerScript& battle = *controllers->levelManager;
    battle.onTowerBuyPressed.AddLazyListener(this, &TutorialController::OnTowerBuyPressed);
    battle.onBossRequested.AddLazyListener(this, &TutorialController::EndBossRetry);
    battle.onInvasionRestarted.AddLazyListener(this, &TutorialController::OnInvasionRestarted);
    battle.onWaveEndHeld.AddLazyListener(this, &TutorialController::OnWaveEndHeld);

    // The stage to play is set up later in the restart, and anew by each.
    controllers->onGameInit.AddLazyListener(this, &TutorialController::ListenToStage);

    Advertising& ads = *controllers->ads;
    // A paid boost just marks the lesson as completed, whereas the free one is the press that step
    // 2 waits for.
    ads.boosts.onTowerSpeedBoostPaid.AddLazyListener(this, &TutorialController::SetTowerSpeedTutorialCompleted);
    ads.boosts.onFreeTowerSpeedBoost.AddLazyListener(this, &TutorialController::EndTowerBoost2);
}

// Runs at each game init, because the active stage may be a different object by then. The lesson
// events exist on the first island alone, so the cast decides whether they are connected.
void TutorialController::ListenToStage() {
    StageScript& stage = *controllers->stageActive;
    stage.onWaveRepeated.AddLazyListener(this, &TutorialController::CheckBossRetry);
    stage.onHintsChecked.AddLazyListener(this, &TutorialController::OnStageHintsChecked);
    if (const auto first = controllers->stageActive.As<FirstStageScript>()) {
        first->onLessonDue.AddLazyListener(this, &TutorialController::OnLessonDue);
        first->onLessonStepMet.AddLazyListener(this, &TutorialController::OnLessonStepMet);
    }
}

// The first island's rules say which lesson its towers call for.
void TutorialController::OnLessonDue(TutorialStage lesson) {
    // The four merge steps share one method that takes the step itself. A step without a case is
    // ignored.
    switch (lesson) {
        case BUY2: return StartBuy2();
        case NEWMERGE4:
        case NEWMERGE5:
        case NEWMERGE6:
        case NEWMERGE7: return firstSteps.StartMerge(lesson);
        case SWITCHTOWER2: return StartSwitchTower2();
        case ROULETTEUPGRADE1: return StartRouletteUpgrade1();
        default: return;
    }
}

void TutorialController::OnLessonStepMet(TutorialStage step) {
    switch (step) {
        case TRASHCAN: return EndTrashcanTutorial();
        case PLACEMENT2: return EndPlacement2();
        case NEWPLACEMENT1:
            // The condition may be reported at other steps too; the placement is ended just when
            // it is the current one.
            if (At(NEWPLACEMENT1)) EndPlacement1();
            return;
        default: return;
    }
}

// The bin is taught once the stash is full with no merge left, and put away once a move is back or it has been used.
void TutorialController::OnStageHintsChecked() {
    const LevelManagerScript& level = *controllers->levelManager;
    // CurrentTutorial() is TRASHCAN itself while this lesson shows, so TRASHCAN must not stand
    // before PLAYING4 in the enum, or the next check would end the lesson at once. A bin that has
    // been used even once is no longer taught.
    const bool isDue =
        CurrentTutorial() >= PLAYING4 && controllers->stageActive->stashUI->trashcan->ThrashCounter() == 0;
    if (At(TRASHCAN)) {
        if (!isDue || (IsTutorial() && level.CheckForValidMoves())) EndTrashcanTutorial();
    } else if (isDue && !IsTutorial() && !controllers->infoBox->IsShowingInfoPage() && !level.CheckForValidMoves()) {
        StartTrashcanTutorial();
    }
}

// The screens that come on demand are heard from as they come.
void TutorialController::OnScreenReady(Ref<InfoPopup> screen) {
    // The screen is tried against each known type, and a cast that does not fit yields nothing and
    // is skipped. Screens of other kinds pass through without a listener.
    if (const auto gems = screen.As<PremiumCurrencyPopUp>()) {
        gems->onFreeGemsClaimed.AddLazyListener(this, &TutorialController::OnFreeGemsClaimed);
        gems->onClosedForLesson.AddLazyListener(this, &TutorialController::StartBuyLootbox1);
    }
    if (const auto crystals = screen.As<UI_MediumCurrency>())
        crystals->onClosing.AddLazyListener(this, &TutorialController::EndSTCUpgrade1);
    if (const auto boost = screen.As<TowerBonusOverview>()) {
        boost->onRequested.AddLazyListener(this, &TutorialController::EndTowerBoost1);
        boost->onClosing.AddLazyListener(this, &TutorialController::EndTowerBoost3);
    }
    if (const auto events = screen.As<EventsUnlockedScreen>())
        events->onDismissed.AddLazyListener(this, &TutorialController::StartEventsUnlocked);
    if (const auto announcement = screen.As<EventAnnouncementScreen>())
        announcement->onDismissed.AddLazyListener(this, &TutorialController::StartEventsUnlocked);
    if (const auto board = screen.As<UI_Leaderboard>()) {
        board->onMilestoneReachedShown.AddLazyListener(this, &TutorialController::OnMilestoneReachedShown);
        board->onMilestoneClaiming.AddLazyListener(this, &TutorialController::OnMilestoneClaiming);
    }
    if (const auto unlock = screen.As<UI_UnlockPopup>())
        unlock->onClaimed.AddLazyListener(this, &TutorialController::HandleUnlockedTutorials);
}

void TutorialController::OnFreeGemsClaimed() {
    SetUnlockedFreeGems();
    // Marked at once, so that the free gems never reach the disk without the lesson.
    cardLessons.ExpectBuyLootbox1();
}

void TutorialController::OnMilestoneReachedShown(Object& milestoneBox) {
    if (!HasCompletedMilestone()) StartMilestones(milestoneBox);
}

void TutorialController::OnMilestoneClaiming() {
    if (!HasCompletedMilestone()) EndMilestones();
}

void TutorialController::OnCardLevelledUp(CardType type) {
    // Tower cards other than the workshop's arrive here as well; the current step decides whether
    // the event counts for the lesson.
    if (type == CardType::TOWER) EndSTCUpgrade4();
    if (type == CardType::ROULETTE) EndRouletteUpgrade3();
}

// One button serves several lessons, so the current step tells which of them was waiting for it.
// During free play the event falls through to default.
void TutorialController::OnCollectionOpening() {
    switch (CurrentTutorial()) {
        case ROULETTEUPGRADE1: return EndRouletteUpgrade1();
        case ARMORBREAKING_SWITCH2: return EndABSwitch2();
        case AA_TOWER_SWITCH2: return EndAASwitch2();
        case STCUPGRADE2: return EndSTCUpgrade2();
        case SWITCHTOWER2: return EndSwitchTower2();
        default: return;
    }
}

// These are the last steps of their lessons, where closing the collection is what the player was
// asked to do.
void TutorialController::OnCollectionClosing() {
    switch (CurrentTutorial()) {
        case ARMORBREAKING_SWITCH6: return EndABSwitch6();
        case AA_TOWER_SWITCH6: return EndAASwitch6();
        case STCUPGRADE6: return EndSTCUpgrade6();
        case SWITCHTOWER5: return EndSwitchTower5();
        default: return;
    }
}

// The roulette may have been raised past its first level without a press in the overview.
void TutorialController::OnCardOverviewShowing() {
    if (At(ROULETTEUPGRADE3) && controllers->cardController->GetRouletteLevel() > 1) EndRouletteUpgrade3();
}

void TutorialController::OnTileOverviewOpening(CardID card) {
    if (card == CardID::C_TowerSTC) EndSTCUpgrade3();
    if (card == CardID::C_Roulette) EndRouletteUpgrade2();
}

void TutorialController::OnCardOverviewClosing() {
    // The two lessons share the overview page, so its closing is offered to both.
    EndRouletteUpgrade4();
    EndSTCUpgrade5();
}

// The shop may be closed under any of the lessons that begin by leaving it.
void TutorialController::OnShopForcedClose() {
    EndBuyLootbox3();
    EndSwitchTower1();
    EndABSwitch1();
    EndAASwitch1();
}

void TutorialController::OnLootboxClaimed() {
    // Chests are also claimed outside the lesson; those claims must not start its third step.
    if (At(OPENINGLOOTBOX1)) StartBuyLootbox3();
}

void TutorialController::OnCardCopyAdded(CardID card) {
    // A copy starts the lesson just when the card can now be levelled up, so copies that leave it
    // short are passed over.
    if (card == CardID::C_TowerSTC && controllers->cardController->GetCardState(card)->CanLevelUp()) StartSTCUpgrade1();
}

void TutorialController::OnTowerBuyPressed() {
    if (!IsFirstStage()) return;
    // Read once before the checks, so that a step change made by EndFirstBuy is not judged again
    // for the same press. At BUY the fourth tower ends the round, at BUY2 the eighth; the count
    // runs on across both rounds.
    const TutorialStage step = CurrentTutorial();
    const int bought = controllers->levelManager->countTowersBought;
    if (step == BUY && bought >= kTowersOfFirstBuy) EndFirstBuy();
    if (step == BUY2 && bought >= kTowersOfSecondBuy) EndBuy2();
}

void TutorialController::OnInvasionRestarted() {
    // Step 2 is excluded because the lesson is then already waiting for the player to accept the
    // boost.
    if (controllers->inGameMenu->IsTowerSpeedBonusShown() && !HasUsedTowerSpeedBonus() && !At(TOWERBOOST2))
        StartTowerBoost1();
}

// Fills the state and answers whether it has to be written back. The current record is tried
// first, then old data in the secure store, then old data in the plain one, and a player with none
// of these starts at BUY.
bool TutorialController::LoadTutorialState(ISaveController& saveGame, ISaveController& secureSave,
                                           TutorialState& state) {
    if (secureSave.HasKey(TutorialState::SAVE_TutorialState)) {
        const auto saved = secureSave.GetObject<TutorialState>(TutorialState::SAVE_TutorialState);
        // A record that exists but cannot be read becomes a default state, and the true result has
        // it replaced in the store.
        state = saved.value_or(TutorialState{});
        return !saved;
    }
    state = {};
    // Old data from the secure store is taken as it stands, without the step corrections below.
    if (state.ImportOldData(secureSave)) return true;
    if (!state.ImportOldData(saveGame)) {
        state.currentTutorial = BUY;
    } else if (state.hasUnlockedFreeGems) {
        // The free gems show that this player is past the opening. loadedOldTutorial also makes
        // StartSwitchTower1 return at once.
        state.currentTutorial = PLAYING6;
        state.completedSwitchTower = state.loadedOldTutorial = true;
    } else if (state.currentTutorial > PLACEMENT2) {
        state.currentTutorial = PLAYING3;
    }
    return true;
}

void TutorialController::OnInitialize() {
    Listen();
}

void TutorialController::LoadTutorialState() {
    // The first store holds just older data; the current record is looked up in the second.
    if (LoadTutorialState(*controllers->prefs, *controllers->save, state)) SetDirty();
    Save();
}

void TutorialController::Save(ISaveController& store) {
    // The flag is lowered in the same expression that tests it, so an unchanged state is not
    // written again.
    if (std::exchange(isStateDirty, false)) store.SetObject(TutorialState::SAVE_TutorialState, state);
}

// Marks the record before the caller changes it, which works because the write happens later, in
// Save. Code that sets fields of state directly relies on a nearby call to this or to
// OverrideTutorial.
TutorialState& TutorialController::EditState() {
    SetDirty();
    return state;
}

void TutorialController::OverrideTutorial(TutorialStage stage) {
    EditState().currentTutorial = stage;
}

// OverrideTutorial alone leaves the step in memory until the next save; this is for points that
// should be on disk at once.
void TutorialController::SaveStep(TutorialStage step) {
    OverrideTutorial(step);
    Save();
}

// Moves a step that lags behind the player's real progress forward, so the opening is not taught
// again. A player left at a merge step goes to PLAYING3 after the first invasion, or to PLAYING2
// when just the stage number shows the progress. A completed DOT lesson then lifts anything below
// PLAYING4 to PLAYING4.
void TutorialController::GetPlayerBackOnTrack() {
    const StageScript& stage = *controllers->stageActive;
    const bool pastFirstInvasion = controllers->stageActive->Invasion() >= 1;
    if (!state.completedFirstSteps && (pastFirstInvasion || (!stage.IsEventStage() && stage.StageNumber() >= 2)))
        EditState().completedFirstSteps = true;
    if (state.completedFirstSteps && CurrentTutorial() <= NEWMERGE7)
        OverrideTutorial(pastFirstInvasion ? PLAYING3 : PLAYING2);
    if (state.completedDotTutorial && CurrentTutorial() < PLAYING4) {
        // OverrideTutorial in the next line marks the record, so this direct write is saved along
        // with the step.
        state.completedFirstSteps = true;
        OverrideTutorial(PLAYING4);
    }
}

void TutorialController::LoadTutorial() {
    // Read before the corrections and TutorialToPrevious below, which replace the current step.
    // Step 5 is left out because the card has been selected by then.
    const bool leftSwitchLesson = IsBetweenTutorial(SWITCHTOWER1, SWITCHTOWER4);
    GetPlayerBackOnTrack();
    if (CurrentTutorial() > PLAYING4 || state.completedDotTutorial || state.completedSwitchTower ||
        state.completededSTCUpgrade)
        pointer.BottomBar().EnableCardCollection();
    // An injected step is not resumed where it stood: the interrupted step returns, and the
    // lessons that should come back are started again further down.
    if (IsInjected()) TutorialToPrevious();

    // Beyond the first island the free gems count as already unlocked, so the branch that shows
    // the first gems is for the first island.
    if (!state.hasUnlockedFreeGems && !IsFirstStage()) {
        SetUnlockedFreeGems();
        pointer.BottomBar().EnableCardCollection();
    }
    // A player who has reached the shop's wave without the gems is shown them instead of resuming
    // the stored step.
    if (!state.hasUnlockedFreeGems &&
        controllers->playerController->WaveOneBased() >= controllers->gameSettings->waveUnlockShop) {
        controllers->infoBox->PushFirstGems();
        SendGuideEvent(19);
    } else {
        Resume();
    }
    // Has to follow Resume, which may have raised isTutorial for a lesson that is showing again; a
    // lesson that was not taken up is dropped.
    DropStaleLesson();
    injected.ResumeSwitchTower(leftSwitchLesson);
    // The copies that made the workshop upgradable may have come just before the game was left, with the lesson
    // still waiting for a screen; no copy to come would bring it back.
    const auto workshop = controllers->cardController->GetCardState(CardID::C_TowerSTC);
    // This may run while a resumed lesson is still showing, as the start waits for free play by
    // itself.
    if (workshop && workshop->CanLevelUp()) StartSTCUpgrade1();
}

// Left in place, its step would go on barring the shop, the collection's exit or dragging, with no hand to follow.
void TutorialController::DropStaleLesson() {
    // A raised isTutorial means the lesson is showing, so its step is kept.
    if (isTutorial || !IsInLesson()) return;
    // The step falls back to a neighbouring step of free play by enum order: below BUYLOOTBOX1 to
    // PLAYING5, from there to just before PLAYING8 to PLAYING6, and later ones to PLAYING8.
    if (CurrentTutorial() < BUYLOOTBOX1)
        OverrideTutorial(PLAYING5);
    else
        OverrideTutorial(CurrentTutorial() < PLAYING8 ? PLAYING6 : PLAYING8);
}

void TutorialController::Resume() {
    if (IsBetweenTutorial(BUY, NEWMERGE7)) {
        // The stage puts its towers back in the next frame. Until then nothing may move or open.
        isTutorial = true;
        return RetryNextFrame({this, [this] { firstSteps.ResumeOpening(); }});
    }
    // The pages these steps relied on are not open after loading, so the lesson begins again from
    // its first step.
    if (IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE3)) return StartRouletteUpgrade1();
    if (IsBetweenTutorial(ARMORBREAKING_SWITCH1, ARMORBREAKING_SWITCH5)) {
        // The stored step is dropped first, so that the check below judges the switch from free
        // play and not from inside its own lesson.
        DropStaleLesson();
        return CheckABSwitch();
    }
    if (IsBetweenTutorial(AA_TOWER_SWITCH1, AA_TOWER_SWITCH5)) {
        DropStaleLesson();
        return CheckAASwitch();
    }
    switch (CurrentTutorial()) {
        case PLACEMENT2: return RetryNextFrame({this, [this] { firstSteps.ResumePlacement2(); }});
        // The DOT placement is not shown again but counted as done. SaveStep marks the record,
        // which carries the flag to disk with the step.
        case PLACEMENT3: state.completedDotTutorial = true; return SaveStep(PLAYING4);
        case ROULETTEUPGRADE4: return OverrideTutorial(PLAYING5);
        case BUYLOOTBOX1:
        // A chest not yet opened sends the player back to the start of the chest lesson, while the
        // later chest steps below go straight on to PLAYING6.
        case BUYLOOTBOX2: return StartBuyLootbox1();
        case OPENINGLOOTBOX1:
        case BUYLOOTBOX3:
        case WORLDMAP_Deprecated: return OverrideTutorial(PLAYING6);
        // What remained of this step was closing the collection, so the lesson is completed
        // instead of repeated. The same holds for the case below.
        case ARMORBREAKING_SWITCH6: return cardLessons.CompleteABSwitch();
        case AA_TOWER_SWITCH6: return cardLessons.CompleteAASwitch();
        default: return;
    }
}

bool TutorialController::TutorialInjectStep(TutorialStage step) {
    // There is room for one earlier step, so a second injection would overwrite the step to return
    // to.
    if (IsInjected()) return false;
    // Must come before OverrideTutorial. From PLAYING6, injecting STCUPGRADE2 gives prevTutorial
    // PLAYING6 and a current step of STCUPGRADE2; leaving turns them back into NONE and PLAYING6.
    state.prevTutorial = CurrentTutorial();
    currentInjectedTutorial = step;
    OverrideTutorial(step);
    return true;
}

void TutorialController::TutorialToPrevious() {
    // Emptying prevTutorial makes a second call do nothing, so a later step cannot be replaced by
    // an outdated one.
    if (state.prevTutorial != NONE) OverrideTutorial(std::exchange(state.prevTutorial, NONE));
}

bool TutorialController::ShowInjected(TutorialStage step) {
    // IsInLesson is asked first, because TutorialInjectStep changes the state as soon as it
    // accepts.
    if (IsInLesson() || !TutorialInjectStep(step)) return false;
    isTutorial = true;
    return true;
}

bool TutorialController::LeaveInjected(TutorialStage step) {
    // This check lets listeners call the End methods at each event: away from its step the call
    // changes nothing and answers false.
    if (!At(step)) return false;
    isTutorial = false;
    TutorialToPrevious();
    return true;
}

TutorialController::TutorialStep* TutorialController::FindStep(TutorialStage stage) const {
    const auto entry = std::find_if(tutorialSteps.begin(), tutorialSteps.end(),
                                    [stage](const auto& step) { return step->stage == stage; });
    // The pointer is borrowed; tutorialSteps keeps the ownership. Null means that no entry handles
    // this stage.
    return entry == tutorialSteps.end() ? nullptr : entry->get();
}

void TutorialController::StartTutorial(TutorialStage newStage, bool stage1Exclusive) {
    TutorialStep* const step = FindStep(newStage);
    if (!step || (stage1Exclusive && !IsFirstStage())) return;
    // Set after the lookup, so an unknown stage leaves the current step as it was, and before
    // Start, so the step finds itself current.
    OverrideTutorial(newStage);
    step->Start(*this);
}

void TutorialController::EndTutorial(TutorialStage tutorialStage) {
    // A late or repeated end is ignored once the player has moved to a different step.
    if (TutorialStep* const step = FindStep(tutorialStage); step && At(tutorialStage)) step->End(*this);
}

bool TutorialController::IsFirstStage() const {
    return controllers->stageActive->IsFirstStage();
}

bool TutorialController::IsBetweenTutorial(TutorialStage first, TutorialStage last) const {
    // Both ends are included, and the order is that of the enumerators.
    return first <= CurrentTutorial() && CurrentTutorial() <= last;
}

bool TutorialController::IsInTutorial(std::initializer_list<TutorialStage> check) const {
    return std::find(check.begin(), check.end(), CurrentTutorial()) != check.end();
}

bool TutorialController::IsInLesson() const {
    // The opening collection is counted because the current step may then be one of free play,
    // although the lesson goes on as soon as the collection is up.
    return IsInjected() || pointer.IsCollectionOpening() || IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE4) ||
           IsBetweenTutorial(BUYLOOTBOX1, BUYLOOTBOX3) ||
           IsBetweenTutorial(ARMORBREAKING_SWITCH1, ARMORBREAKING_SWITCH6) ||
           IsBetweenTutorial(AA_TOWER_SWITCH1, AA_TOWER_SWITCH6);
}

bool TutorialController::IsPointingToCollection() const {
    return IsInTutorial({ROULETTEUPGRADE1, ARMORBREAKING_SWITCH2, AA_TOWER_SWITCH2, STCUPGRADE2, SWITCHTOWER2});
}

// At these steps the lesson waits for a tap on a tile inside the collection, and closing it would
// leave the hand without its target.
bool TutorialController::BlockCollectionClose() const {
    return pointer.IsCollectionOpening() ||
           IsInTutorial({ROULETTEUPGRADE2, STCUPGRADE3, SWITCHTOWER3, ARMORBREAKING_SWITCH3, AA_TOWER_SWITCH3});
}

bool TutorialController::BlockQuitDialog() const {
    return IsInOverlayTutorial() || IsPointingToCollection() || IsPointingToShop() ||
           IsBetweenTutorial(STCUPGRADE1, STCUPGRADE4);
}

bool TutorialController::IsScreenOpen() const {
    return controllers->infoBox->infoStack != nullptr;
}

// Runs the action one frame later. One retry is kept, so a newer request cancels an older one that
// is still waiting.
void TutorialController::RetryNextFrame(Action<> start) {
    // The lambda captures nothing, since it is gone by the time the task resumes; the action is a
    // parameter, which the coroutine keeps in its own frame.
    const auto wait = [](Action<> action) -> Task {
        co_await NextFrame{};
        action();
    };
    retry.Stop();
    retry = StartTask(wait(std::move(start)));
}

void TutorialController::SendGuideEvent(int number) {
    // The number becomes part of the event's name: 19 is sent as guide19.
    Analytics::LogGuide(fmt::format("guide{}", number));
}

}  // namespace game
