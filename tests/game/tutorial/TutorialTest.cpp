/*
 * Drives a simulated game through its tutorial and compares the step it ends on with the expected
 * one. Tests reach a step either by playing, where a helper repeats whatever gesture the on-screen
 * hand shows, or by writing the step into the controller and raising events or relaunching. The
 * fixture's accessors look the hub up on each call, so they can be used straight after a restart,
 * a quit or a kill. State is shared through the tutorial controller and the save. Tests that loop
 * over cases therefore reset both the saved tutorial state and the overlays between rounds.
 */
#include <set>

#include "game/base/BaseGameController.h"
#include "game/base/cards/CardData.h"
#include "game/base/cards/CardLevelUpRequirement.h"
#include "game/base/cards/CardSetup.h"
#include "game/base/identity/CardID.h"
#include "game/base/identity/TowerType.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/details/CardComparisonUIController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/cards/details/UI_CardDetails.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/screens/SwitchCardUI.h"
#include "game/cards/tiles/CardInspectAnimScript.h"
#include "game/cards/tiles/CardUIScript.h"
#include "game/economy/boosts/TowerBonusOverview.h"
#include "game/economy/currency/AddCardCurrencyResult.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/shop/LootboxShopSection.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/overlay/DirectedPlacementScript.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/Theme.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"
#include "game/ui/screens/InfoPagesScript.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/QuitConfirmationUI.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/PlayerController.h"
#include "game/world/PrestigeButton.h"
#include "game/world/WorldMapButton.h"
#include "game/world/screens/EventsUnlockedScreen.h"
#include "game/world/screens/UI_Leaderboard.h"
#include "playtest/Sight.h"
#include "support/SkipTutorial.h"

namespace game {
namespace {

using enum TutorialStage;

// Shared ground for the tests that need a running game. The accessors are static so that
// captureless lambdas, such as those handed to WaitUntil, can call them too.
class TutorialFlowTest : public GameTest {
protected:
    // Dereferences the current hub without a check, so it may be called only while a hub exists.
    // Code that also runs on frames without one, such as the frame hooks below, tests
    // HubControls::Current() first.
    static BaseGameController& Hub() { return *HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static GameController& WholeHub() { return *HubControls::Current(); }
    // Returns the live controller and not a copy, so a change made through EditState() takes
    // effect at once. A relaunch calls for a fresh lookup.
    static TutorialController& Tutorial() { return *PartsOf(Hub()).tutorialController; }
    // Read anew from the controller on each call, which lets loop conditions notice a step that
    // changed during the last gesture or frame.
    static TutorialStage Step() { return Tutorial().CurrentTutorial(); }

    // Does what a hand on the screen shows; false when there is none.
    bool FollowHand() {
        // Drag hints are tried before the pointing finger. A hint counts only while it is active
        // and has both ends, because the drag is made from one end's position to the other's.
        for (const auto& hint : FindAll<DirectedPlacementScript>()) {
            if (!hint->IsActiveInHierarchy() || !hint->Start() || !hint->End()) continue;
            simulation.Drag(WorldToScreen(hint->Start()->Position()), WorldToScreen(hint->End()->Position()));
            return true;
        }
        // Without a drag to make, the finger is followed. The tap goes to the position of its
        // parent, not to that of the finger image itself.
        const Ref<Object> finger = playtest::Sight::Find("Mirror/Finger");
        if (!finger) return false;
        const Vec2 point = WorldToScreen(finger->Parent()->Position());
        // A hand left under a screen is not the one to follow.
        const Ref<InfoPopup> screen = PartsOf(Hub()).infoBox->infoStack;
        // Asks what a press at this point would really hit. With a screen open, that target has to
        // lie inside the screen; a point that hits nothing is turned down as well. With no screen
        // open the tap is made whatever lies below.
        const Ref<Object> target = PointerModule::PressTarget(point);
        if (screen && !(target && target->IsInside(screen->GetObject()))) return false;
        simulation.Tap(point);
        return true;
    }

    // Makes at most 30 moves with 0.7 seconds after each, about 21 seconds of waiting in all. A
    // round without a hand does no harm, since the result of FollowHand is ignored and the wait
    // gives the next hand time to come. A fatal assertion here leaves only this helper, so callers
    // that must not go on wrap the call in ASSERT_NO_FATAL_FAILURE.
    void FollowHandUntil(TutorialStage goal) {
        for (int move = 0; move < 30 && Step() != goal; ++move) {
            FollowHand();
            Wait(0.7);
        }
        ASSERT_EQ(EnumText(Step()), EnumText(goal)) << playtest::Sight::Describe();
    }

    // Stops as soon as the boost has been granted.
    void TakeFreeBoost() {
        SkipTutorialAndOffer(simulation);
        // Cleared first so that the flag found true at the end must have been set while this
        // helper ran.
        Tutorial().EditState().hasUsedTowerSpeedBonus = false;
        PartsOf(Hub()).gameSettings->adSettings->waveUnlockBoosters = 0;
        Play("expect SpeedOff 10");
        Tutorial().StartTowerBoost1();
        FollowHandUntil(TOWERBOOST2);
        // Goes frame by frame, 600 at most, instead of using FollowHandUntil with its 0.7 second
        // waits. The caller thus regains control on the frame the step leaves TOWERBOOST2, early
        // enough to close the boost page before anything else happens.
        for (int frame = 0; frame < 600 && Step() == TOWERBOOST2; ++frame) {
            Frame();
            FollowHand();
        }
        EXPECT_TRUE(Tutorial().HasUsedTowerSpeedBonus());
    }

    // The prestige button, another way to the map, is heard as the map button is, whether the scene held it at the
    // last restart or it was made since. The press opens the map, which leaves the battle: one case a test.
    void PressThePrestigeButtonInTheEventsLesson(bool madeAfterRestart) {
        SkipTutorialAndOffer(simulation);
        const auto build = [] {
            return Build(R"(
PrestigeButton: {worldMap: Map, exclamationMark: Mark, flair: Flair, stageText: Stage, eventText: Event}
children: {Map: {}, Mark: {}, Flair: {}, Stage: {Text: {}}, Event: {Text: {}}})");
        };
        // The button is built on exactly one side of the restart: before it, so that the restart
        // finds it in the scene, or after it, so that the tutorial has to hear of it in another
        // way.
        Ref<Object> button = madeAfterRestart ? nullptr : build();
        PartsOf(Hub()).uiController->RestartGame();
        Wait(0.5);
        if (madeAfterRestart) button = build();
        // PLAYING7 is set before the injection because an injected step goes back to the one it
        // interrupted. That is why PLAYING7 is expected after the press, and why another value
        // here would change the expectation below.
        Tutorial().OverrideTutorial(PLAYING7);
        ASSERT_TRUE(Tutorial().TutorialInjectStep(EVENTSUNLOCKED));
        PrestigeButton& prestige = *button->GetComponent<PrestigeButton>();
        // The button gets its hub by hand, since it was built from a description within the test.
        // The call has to come before GotoWorldMap.
        prestige.Initialize(WholeHub());
        prestige.GotoWorldMap();
        EXPECT_EQ(EnumText(Step()), EnumText(PLAYING7));
        EXPECT_TRUE(Tutorial().HasUnlockedEvents());
    }
};

// The merge advice stands over the road, where it hides neither the portal nor the lighthouse, at any shape.
TEST_F(TutorialFlowTest, TheMergeAdviceLeavesThePortalTheLighthouseAndTheFirstSpotsInSight) {
    Launch();
    // Four towers are bought with pauses between the taps, after which the merge advice has to
    // show up. The measurements below depend on it being there.
    Play(
        "wait 3\ntap BuySize/Buy\nwait 0.5\ntap BuySize/Buy\nwait 0.5\ntap BuySize/Buy\nwait 0.5\ntap "
        "BuySize/Buy\nexpect MergeInfo 2");
    // Three portrait shapes: 540 by 960 is 9:16, 450 by 975 is narrower at 6:13, and 768 by 1024
    // is wider at 3:4. Advice that clears the road in one of them could still cover a landmark in
    // another.
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 975), Vec2(768, 1024)}) {
        // The size is changed in the running game, and the half second lets the layout settle
        // before anything is measured.
        Engine::Current().screenSize = size;
        Wait(0.5);
        const Rect advice = playtest::Sight::Find("MergeInfo")->WorldRect();
        // Advice and landmarks are compared in screen coordinates. The size is the difference of
        // two projected corners, so the camera's own offset drops out of it.
        const Rect onScreen =
            Rect::Around(WorldToScreen(advice.Center()), WorldToScreen(advice.max) - WorldToScreen(advice.min));
        for (const char* landmark : {"Portal1", "Lighthouse", "TowerLocation1", "TowerLocation2"}) {
            const Vec2 at = WorldToScreen(playtest::Sight::Find(landmark)->Position());
            EXPECT_FALSE(onScreen.Contains(at)) << landmark << " at " << size.x;
        }
    }
}

TEST_F(TutorialFlowTest, EveryFocusInTheBattleShowsInTheDarkTheme) {
    Launch();
    Wait(1);
    const Color dark = PartsOf(Hub()).artSettings->darkTheme->overlayColor;
    const auto focuses = FindAll<FocusScript>();
    // Without this check the loop would pass on an empty list and prove nothing.
    ASSERT_FALSE(focuses.empty());
    for (const Ref<FocusScript>& focus : focuses) {
        // Each focus is shown and hidden again in turn, so the borders examined belong to the one
        // focus on display.
        focus->ShowFocus();
        for (const Ref<Image>& border : focus->GetObject().GetComponentsInChildren<Image>()) {
            const Color shown = border->color;
            // Only red, green and blue are compared. Opacity is left out, so a border that is more
            // or less transparent than the theme's overlay still passes.
            EXPECT_TRUE(shown.r == dark.r && shown.g == dark.g && shown.b == dark.b) << focus->GetObject().Path();
        }
        focus->HideFocus();
    }
}

// Checks how a stage number and one flag, as older saves hold them, are turned into a step. The
// loader fills a separate TutorialState, so the running tutorial is not moved.
TEST_F(TutorialFlowTest, OldKeysAreImported) {
    // One old save: which of the two stores holds it, its stage number, the one flag set beside
    // it, the step it should become, and whether the loader should report an old tutorial.
    struct Case {
        bool inSaveStore;
        int stage;
        const char* flag;
        TutorialStage expected;
        bool loadedOld;
    };
    Launch();
    EXPECT_EQ(Step(), BUY);
    ISaveController& preferences = *PartsOf(*AppController::Instance()).preferences;
    ISaveController& save = *PartsOf(*AppController::Instance()).saveGame;
    // The number alone does not settle the step. Stage 25 becomes PLAYING3 with OpenedMoneyBonus
    // in the preferences, yet PLAYING5 with UnlockedFreeGems in the save. Stage 3 becomes PLAYING6
    // with either of its two flags, and only those rows expect loadedOldTutorial to be true.
    for (const Case& each :
         {Case{false, 3, "UnlockedFreeGems", PLAYING6, true},
          Case{false, 3, "DidReceivePremiumCurrencyPopUp", PLAYING6, true},
          Case{false, 25, "OpenedMoneyBonus", PLAYING3, false}, Case{false, 17, "OpenedMoneyBonus", PLACEMENT2, false},
          Case{true, 25, "UnlockedFreeGems", PLAYING5, false}}) {
        ISaveController& store = each.inSaveStore ? save : preferences;
        // Removes the state kept under the current key, so that what the loader returns has to
        // come from the old keys.
        save.DeleteKey("tutorial_state");
        store.SetInt("TutorialStage", each.stage);
        store.SetBool(each.flag, true);
        TutorialState state;
        EXPECT_TRUE(TutorialController::LoadTutorialState(preferences, save, state));
        EXPECT_EQ(state.currentTutorial, each.expected) << each.flag;
        EXPECT_EQ(state.loadedOldTutorial, each.loadedOld) << each.flag;
        // The old keys are deleted after each case. Otherwise the stage and flag written to the
        // preferences by the fourth case would still be there when the fifth writes its own to the
        // save.
        store.DeleteKey("TutorialStage");
        store.DeleteKey(each.flag);
    }
}

TEST_F(TutorialFlowTest, SavedStepsResumeAsStepsThatCanBeFinished) {
    SkipTutorialAndOffer(simulation);
    // A copy, taken before any case changes the state, from which each round starts again.
    const TutorialState finished = Tutorial().State();
    // The saved step stands first, the step after a relaunch second. A lesson cut off midway falls
    // back to a step from which play can go on: BUYLOOTBOX2 returns to BUYLOOTBOX1, while
    // OPENINGLOOTBOX1 goes on to PLAYING6. The last three end on PLAYING7, which is the value the
    // loop puts into prevTutorial.
    const std::pair<TutorialStage, TutorialStage> cases[] = {{BUY, PLAYING4},
                                                             {ROULETTEUPGRADE2, PLAYING5},
                                                             {ARMORBREAKING_SWITCH3, PLAYING6},
                                                             {AA_TOWER_SWITCH3, PLAYING8},
                                                             {ROULETTEUPGRADE4, PLAYING5},
                                                             {BUYLOOTBOX2, BUYLOOTBOX1},
                                                             {OPENINGLOOTBOX1, PLAYING6},
                                                             {WORLDMAP_Deprecated, PLAYING6},
                                                             {ARMORBREAKING_SWITCH6, PLAYING8},
                                                             {AA_TOWER_SWITCH6, PLAYING9},
                                                             {STCUPGRADE3, PLAYING7},
                                                             {TOWERBOOST2, PLAYING7},
                                                             {BOSS_RETRY, PLAYING7}};
    for (const auto& [saved, resumed] : cases) {
        // The relaunch of the previous round has loaded and adjusted the state, so it is put back
        // whole before the next step is written over it.
        Tutorial().EditState() = finished;
        Tutorial().EditState().prevTutorial = PLAYING7;
        Tutorial().OverrideTutorial(saved);
        Relaunch();
        EXPECT_EQ(EnumText(Step()), EnumText(resumed)) << EnumText(saved);
    }
}

// The parts say what happened in their own words; each word moves on the lesson that waits for it, also after a
// relaunch has set the tutorial up again.
TEST_F(TutorialFlowTest, WhatThePartsRaiseMovesOnTheLessonThatWaitsForIt) {
    // A row of the table: the step to stand on, how to get there, the event to fire and the step
    // expected afterwards.
    struct Case {
        TutorialStage step;
        // Injected, with PLAYING7 to return to.
        bool injected;
        // Fires an event of a part directly, without its screen being opened or pressed. Only the
        // path from the event to the tutorial is tested.
        std::function<void()> raise;
        TutorialStage expected;
    };
    SkipTutorialAndOffer(simulation);
    Relaunch();
    const TutorialState finished = Tutorial().State();
    // The references from here on are taken after the relaunch and hold for the whole table,
    // because no row relaunches the game. A row that did so would have to look the parts up again.
    const InfoPagesScript& pages = *PartsOf(Hub()).inGameMenu->infoPages;
    BottomGUIController& bottomBar = *PartsOf(Hub()).inGameMenu->bottomGUI;
    UI_Shop& shop = *pages.premiumCurrencyShopUI;
    // Screens that come on demand are heard from once they have come.
    UIResourced& onDemand = PartsOf(Hub()).infoBox->ResourcedUI();
    const Ref<TowerBonusOverview> boost = onDemand.GetInstance<TowerBonusOverview>(LazyScreens::TowerBoost);
    const Ref<InfoPopup> eventsUnlocked = onDemand.GetInstance(LazyScreens::EventsUnlocked);
    const Ref<UI_Leaderboard> board = onDemand.GetInstance<UI_Leaderboard>(LazyScreens::Leaderboard);
    // The rows below dereference these screens unchecked, so a missing one stops the test here.
    ASSERT_TRUE(boost && eventsUnlocked.As<EventsUnlockedScreen>() && board);
    // Relies on the first island being the active stage; its lesson events are declared on
    // FirstStageScript.
    FirstStageScript& island = *PartsOf(Hub()).stageActive.As<FirstStageScript>();
    // Raises with the roulette at the given level and with the copies and crystals for the next.
    const auto withRoulette = [&](int level, const std::function<void()>& raise) {
        // Works on the card's real data, which later rows share. It is therefore copied first and
        // written back after the event, and the listener has to act within the call to see the
        // altered values. The currency gained is not taken back.
        CardData& roulette = *PartsOf(Hub()).cardController->GetCardState(CardID::C_Roulette)->data;
        const CardData was = roulette;
        roulette.level = level;
        roulette.available = roulette.total = 1000;
        PartsOf(Hub()).mediumCurrency->GainCurrency(100000, MediumCurrencySource::BeatWave);
        raise();
        roulette = was;
    };
    // Some steps have more than one way out and appear more than once. ROULETTEUPGRADE3, for
    // instance, ends both when the overview shows a frame with the roulette at level 1 and when
    // the overview reports a level-up. An injected lesson need not return to PLAYING7 either:
    // STCUPGRADE6 ends on PLAYING6.
    const Case cases[] = {
        {BUYLOOTBOX1, false, [&] { bottomBar.onShopOpening.Invoke(); }, BUYLOOTBOX2},
        {BUYLOOTBOX2, false, [&] { shop.shopSectionLootbox->onBeginnerLootboxBuying.Invoke(); }, OPENINGLOOTBOX1},
        {OPENINGLOOTBOX1, false, [&] { pages.lootboxOpen->onClaimed.Invoke(); }, PLAYING6},
        {BUYLOOTBOX3, false, [&] { shop.onForcedClose.Invoke(); }, PLAYING6},
        {ARMORBREAKING_SWITCH1, false, [&] { shop.onForcedClose.Invoke(); }, ARMORBREAKING_SWITCH2},
        {AA_TOWER_SWITCH4, false, [&] { pages.switchTowers->onOpened.Invoke(); }, AA_TOWER_SWITCH5},
        {AA_TOWER_SWITCH5, false, [&] { pages.switchTowers->onSwapped.Invoke(); }, AA_TOWER_SWITCH6},
        {ARMORBREAKING_SWITCH6, false, [&] { pages.collectionUI->onClosing.Invoke(); }, PLAYING8},
        {STCUPGRADE6, true, [&] { pages.collectionUI->onClosing.Invoke(); }, PLAYING6},
        {ROULETTEUPGRADE4, false, [&] { pages.cardOverview->onClosing.Invoke(); }, PLAYING5},
        {ROULETTEUPGRADE2, false,
         [&] { withRoulette(0, [&] { pages.collectionUI->onTileOverviewOpening.Invoke(CardID::C_Roulette); }); },
         ROULETTEUPGRADE3},
        {STCUPGRADE3, true, [&] { pages.collectionUI->onTileOverviewOpening.Invoke(CardID::C_TowerSTC); }, STCUPGRADE4},
        {SWITCHTOWER3, true, [&] { pages.collectionUI->onTileComparisonOpening.Invoke(); }, SWITCHTOWER4},
        // The roulette raised past its first level by other means than the overview's press.
        {ROULETTEUPGRADE3, false, [&] { withRoulette(1, [&] { pages.cardOverview->onShowingFrame.Invoke(); }); },
         ROULETTEUPGRADE4},
        {SWITCHTOWER4, true, [&] { pages.cardComparisonUI->onCardSelected.Invoke(); }, SWITCHTOWER5},
        {BOSS_RETRY, true, [&] { PartsOf(Hub()).levelManager->onBossRequested.Invoke(); }, PLAYING7},
        {NEWMERGE7, false, [&] { PartsOf(Hub()).towers->onMerged.Invoke(); }, PLAYING2},
        {PLACEMENT2, false, [&] { island.onLessonStepMet.Invoke(PLACEMENT2); }, PLAYING3},
        {NEWPLACEMENT1, false, [&] { island.onLessonStepMet.Invoke(NEWPLACEMENT1); }, PLAYING1},
        {TRASHCAN, true, [&] { island.onLessonStepMet.Invoke(TRASHCAN); }, PLAYING7},
        {PLAYING1, false, [&] { island.onLessonDue.Invoke(BUY2); }, BUY2},
        {PLAYING7, false,
         [&] {
             StageScript& stage = *PartsOf(Hub()).stageActive;
             // The reminder needs a boss not yet retried and a wave on repeat, with the boss
             // button brought up to date, before the event is raised. Afterwards the repeat is
             // undone and the button updated again, so that the following rows do not run with a
             // waiting boss.
             Tutorial().EditState().hasRetriedBoss = 0;
             stage.SetRepeatCurrentWave(true);
             Find<TopUI>()->UpdateFightBossButtonVisibility();
             stage.onWaveRepeated.Invoke();
             stage.SetRepeatCurrentWave(false);
             Find<TopUI>()->UpdateFightBossButtonVisibility();
         },
         BOSS_RETRY},
        {ROULETTEUPGRADE3, false, [&] { pages.cardOverview->Details().onLevelledUp.Invoke(CardType::ROULETTE); },
         ROULETTEUPGRADE4},
        {STCUPGRADE4, true, [&] { pages.cardComparisonUI->NewDetails().onLevelledUp.Invoke(CardType::TOWER); },
         STCUPGRADE5},
        {TOWERBOOST3, true, [&] { boost->onClosing.Invoke(); }, PLAYING7},
        {PLAYING7, false, [&] { eventsUnlocked.As<EventsUnlockedScreen>()->onDismissed.Invoke(); }, EVENTSUNLOCKED},
        {EVENTSUNLOCKED, true, [&] { PartsOf(Hub()).run.onMapRequested.Invoke(); }, PLAYING7},
        {PLAYING7, false, [&] { board->onMilestoneReachedShown.Invoke(board->GetObject()); }, MILESTONE},
        {MILESTONE, true, [&] { board->onMilestoneClaiming.Invoke(); }, PLAYING7},
        // Last, since the lesson then waits for the collection to open.
        {STCUPGRADE2, true, [&] { bottomBar.onCollectionOpening.Invoke(); }, PLAYING7},
        // A word that is not the current step's changes nothing.
        {AA_TOWER_SWITCH5, false, [&] { pages.switchTowers->onOpened.Invoke(); }, AA_TOWER_SWITCH5},
        {BUYLOOTBOX2, false, [&] { shop.onForcedClose.Invoke(); }, BUYLOOTBOX2},
        {STCUPGRADE3, true, [&] { pages.collectionUI->onTileOverviewOpening.Invoke(CardID::C_Roulette); }, STCUPGRADE3},
    };
    for (const Case& each : cases) {
        Tutorial().EditState() = finished;
        Tutorial().EditState().completedMilestoneTutorial = false;
        // Set for the injected rows, which need a step to return to. The other rows replace it at
        // once with their own.
        Tutorial().OverrideTutorial(PLAYING7);
        if (each.injected)
            Tutorial().TutorialInjectStep(each.step);
        else
            Tutorial().OverrideTutorial(each.step);
        // No frame passes between the event and the comparison, so the tutorial has to move on
        // inside the call. A listener that put the change off to the next frame would fail here.
        each.raise();
        EXPECT_EQ(EnumText(Step()), EnumText(each.expected)) << EnumText(each.step);
        // Takes down the overlays the lesson may have put up, so that the next row starts without
        // them.
        PartsOf(Hub()).uiController->tutorial->EndAll();
    }

    // Outside the table, because what counts here is the flag and not the step: a paid boost must
    // mark it even though no boost lesson was started.
    Tutorial().EditState().hasUsedTowerSpeedBonus = false;
    PartsOf(Hub()).ads->boosts.onTowerSpeedBoostPaid.Invoke();
    EXPECT_TRUE(Tutorial().HasUsedTowerSpeedBonus());
}

// A restart after a lost game sets the stage up anew; its rules still reach the lessons.
TEST_F(TutorialFlowTest, TheIslandIsHeardAfterARestart) {
    SkipTutorialAndOffer(simulation);
    PartsOf(Hub()).uiController->RestartGame();
    Wait(0.5);
    Tutorial().OverrideTutorial(PLACEMENT2);
    // The stage is looked up after the restart, so the event comes from the stage that is active
    // now and not from an earlier one.
    PartsOf(Hub()).stageActive.As<FirstStageScript>()->onLessonStepMet.Invoke(PLACEMENT2);
    EXPECT_EQ(EnumText(Step()), EnumText(PLAYING3));
}

// On the first island at PLAYING2, the won wave before the one that opens a spot ends in the spot's announcement,
// and the next wave waits for it; at any other step the wave ends as usual.
TEST_F(TutorialFlowTest, TheWaveBeforeANewSpotEndsInItsAnnouncement) {
    SkipTutorialAndOffer(simulation);
    const WaveRewards& rewards = PartsOf(Hub()).gameSettings->Balance().waves;
    // Finds the first wave whose successor unlocks a location. If wave 10 opened a spot, the loop
    // would stop at 9. The bound of 100 ends the search when there is none, and the assertion
    // below turns that into a failure.
    int wave = 0;
    while (wave < 100 && rewards.GetUnlock(1, wave + 1) != UnlockType::LOCATION) ++wave;
    ASSERT_LT(wave, 100);
    // Fetched before the announcement is due, so that its visibility can be read in both rounds,
    // also in the one where it must stay away.
    const Ref<InfoPopup> announcement = PartsOf(Hub()).infoBox->ResourcedUI().GetInstance(LazyScreens::UnlockPopup);
    ASSERT_TRUE(announcement);
    using State = LevelManagerScript::LevelState;
    for (const auto& [step, held] : {std::pair{PLAYING2, true}, {PLAYING3, false}}) {
        // The first round leaves the announcement open. Closing it keeps the second round from
        // finding it visible for the wrong reason.
        announcement->ForceClose();
        PartsOf(Hub()).playerController->SetWave(wave);
        Tutorial().OverrideTutorial(step);
        LevelManagerScript& battle = *PartsOf(Hub()).levelManager;
        // Jumps straight into the won state instead of playing the wave. One frame is enough to
        // tell the two cases apart: at PLAYING2 the battle stays in SucceededWave, at PLAYING3 it
        // has gone on to Preparing.
        battle.ChangeState(State::SucceededWave);
        Frame();
        EXPECT_EQ(battle.CurrentState(), held ? State::SucceededWave : State::Preparing) << EnumText(step);
        EXPECT_EQ(announcement->IsRequestedOrVisible(), held) << EnumText(step);
    }
}

// While a switch lesson points at its card in the collection, a press on any other card's tile opens nothing; its
// own card's tile opens the overview and the lesson moves on to the overview's select button.
TEST_F(TutorialFlowTest, ASwitchLessonLetsOnlyItsCardThrough) {
    SkipTutorialAndOffer(simulation);
    const InfoPagesScript& pages = *PartsOf(Hub()).inGameMenu->infoPages;
    for (const CardID card : {CardID::C_TowerArmorBreaking, CardID::C_TowerAntiAir}) {
        // The unlock stage is lowered to 1 before the card is added, so that the first island does
        // not count as too early for it.
        PartsOf(Hub()).cardController->GetDefinition(card)->stageUnlock = 1;
        PartsOf(Hub()).cardController->AddCard(card);
    }
    PartsOf(Hub()).infoBox->PushCollection();
    Wait(1);
    // Searches the collection anew for each case and returns null when no tile shows the card.
    // Tiles without a card state are passed over, which is why the state is tested before its ID
    // is read.
    const auto tileOf = [&](CardID card) -> Ref<CardUIScript> {
        for (const Ref<CardUIScript>& tile : pages.collectionUI->GetObject().GetComponentsInChildren<CardUIScript>())
            if (tile->GetCardState() && tile->GetCardState()->CardIDeither() == card) return tile;
        return nullptr;
    };
    struct Case {
        TutorialStage step;
        CardID pressed;
        TutorialStage after;
        bool opens;
    };
    // Both lessons are tried with each other's card and then with their own. The last row is the
    // counterpart without a lesson: at PLAYING8 the anti-air tile opens its overview and the step
    // stays as it is.
    const Case cases[] = {
        {ARMORBREAKING_SWITCH3, CardID::C_TowerAntiAir, ARMORBREAKING_SWITCH3, false},
        {ARMORBREAKING_SWITCH3, CardID::C_TowerArmorBreaking, ARMORBREAKING_SWITCH4, true},
        {AA_TOWER_SWITCH3, CardID::C_TowerArmorBreaking, AA_TOWER_SWITCH3, false},
        {AA_TOWER_SWITCH3, CardID::C_TowerAntiAir, AA_TOWER_SWITCH4, true},
        {PLAYING8, CardID::C_TowerAntiAir, PLAYING8, true},
    };
    for (const Case& each : cases) {
        const Ref<CardUIScript> tile = tileOf(each.pressed);
        ASSERT_TRUE(tile) << EnumText(each.pressed);
        Tutorial().OverrideTutorial(each.step);
        // Asks the info box directly instead of tapping the tile. A refusal therefore comes from
        // the rule about the lesson's card and not from a mask lying over the tile.
        PartsOf(Hub()).infoBox->PushCardSwitch(*tile);
        Wait(1);
        EXPECT_EQ(EnumText(Step()), EnumText(each.after)) << EnumText(each.step) << " " << EnumText(each.pressed);
        EXPECT_EQ(pages.cardOverview->IsRequestedOrVisible(), each.opens)
            << EnumText(each.step) << " " << EnumText(each.pressed);
        // Overview, inspection and lesson overlay are all cleared before the next case. An
        // overview left open would make the following refusal look like a success of the press.
        pages.cardOverview->ForceClose();
        pages.cardInspect->CloseAndCleanup();
        PartsOf(Hub()).uiController->tutorial->EndAll();
        Wait(0.5);
    }
}

TEST_F(TutorialFlowTest, ThePrestigeButtonEndsTheEventsLessonWhenTheSceneHoldsOne) {
    PressThePrestigeButtonInTheEventsLesson(false);
}

TEST_F(TutorialFlowTest, APrestigeButtonMadeAfterTheRestartEndsTheEventsLessonToo) {
    PressThePrestigeButtonInTheEventsLesson(true);
}

// Only old saves reach the green-tower placement, and no step is written as a step object yet.
TEST_F(TutorialFlowTest, StepsThatNoLessonStartsStillRunTheirCourse) {
    SkipTutorialAndOffer(simulation);
    const auto spot = PartsOf(Hub()).stageActive->spots->unlockedSpotsAll.front();
    PartsOf(Hub()).levelManager->towers->Spawn(*spot, PartsOf(Hub()).cardController->GetActiveSlot(TowerType::STC), 1,
                                               0, false);
    const Ref<FocusScript> focus = PartsOf(Hub()).stageActive.As<FirstStageScript>()->focusGreenTower;
    Tutorial().EditState().completedDotTutorial = false;
    Tutorial().StartDOTPlacement();
    // The step changes within the call, and the focus is on show at once.
    EXPECT_EQ(Step(), PLACEMENT3);
    EXPECT_TRUE(Tutorial().IsTutorial());
    EXPECT_TRUE(focus->IsVisible());
    Tutorial().EndDOTPlacement();
    EXPECT_EQ(Step(), PLAYING4);
    EXPECT_TRUE(Tutorial().CompletedDotTutorial());
    // The step is over as soon as EndDOTPlacement returns, but the focus takes a moment to go, so
    // its visibility is checked only after this wait.
    Wait(1.2);
    EXPECT_FALSE(focus->IsVisible());

    // The second half covers a save that stopped in the middle of this placement. It has to resume
    // behind the lesson, at PLAYING4, with the lesson counted as done and nothing left running.
    Tutorial().EditState().completedDotTutorial = false;
    Tutorial().OverrideTutorial(PLACEMENT3);
    Relaunch();
    EXPECT_EQ(Step(), PLAYING4);
    EXPECT_TRUE(Tutorial().CompletedDotTutorial());
    EXPECT_FALSE(Tutorial().IsTutorial());

    // A step object that only counts how often it is started and ended, to show which calls of the
    // controller reach it.
    struct Counted : TutorialController::TutorialStep {
        void Start(TutorialController& /*tutorial*/) override { ++starts; }
        void End(TutorialController& /*tutorial*/) override { ++ends; }
        int starts = 0;
        int ends = 0;
    };
    auto owned = std::make_unique<Counted>();
    // The reference is taken before ownership moves into the controller's list. Moving the pointer
    // leaves the object where it is, so the counters can be read as long as the controller keeps
    // the step.
    Counted& step = *owned;
    step.stage = PLAYING7;
    Tutorial().tutorialSteps.push_back(std::move(owned));
    // PLAYING8 serves as the other step to come from and go to. One start is expected, from
    // StartTutorial on PLAYING7, and one end, from the last call. The overrides must not add to
    // either count, nor may the EndTutorial made for PLAYING7 while PLAYING8 is current.
    Tutorial().StartTutorial(PLAYING8, false);
    Tutorial().StartTutorial(PLAYING7, true);
    EXPECT_EQ(Step(), PLAYING7);
    Tutorial().OverrideTutorial(PLAYING8);
    Tutorial().EndTutorial(PLAYING7);
    Tutorial().OverrideTutorial(PLAYING7);
    Tutorial().EndTutorial(PLAYING7);
    EXPECT_EQ(std::pair(step.starts, step.ends), std::pair(1, 1));
}

TEST_F(TutorialFlowTest, HandLeadsThroughTheMainChainAndTheCardLessons) {
    Launch();
    std::set<std::string> seen;
    // The set comes in as a pointer parameter, which the coroutine keeps in its own frame for as
    // long as it runs. What it points to is a local of the test, so the task must not outlive the
    // test body.
    const auto watch = [](std::set<std::string>* steps) -> Task {
        for (;; co_await NextFrame{}) steps->insert(EnumText(Step()));
    };
    Hub().StartTask(watch(&seen));
    Play("autoplay 900 until-wave 24");
    // Stops the endless watcher before the set it writes to goes away. The hub is tested first
    // because autoplay may end where there is none.
    if (HubControls::Current()) Hub().StopAllTasks();
    // Only the named steps are required, and others may be in the set as well. Each was current on
    // at least one frame, as the watcher looks once a frame.
    EXPECT_THAT(seen, testing::IsSupersetOf({"NEWMERGE2", "NEWMERGE5", "ROULETTEUPGRADE4", "BUYLOOTBOX2",
                                             "OPENINGLOOTBOX1", "STCUPGRADE6", "SWITCHTOWER5"}));
}

// Autoplay follows a hand by tapping where it points, and so gets on only where the mask lets that tap through to
// the hand's target. By the third island every lesson of a new player has come up.
class WindowShapeTest : public TutorialFlowTest, public testing::WithParamInterface<Vec2> {};

TEST_P(WindowShapeTest, HandLeadsThroughTheMainChainAndEveryFlowThatComesUp) {
    // Set before Launch so that the window has the shape from the first frame, unlike the merge
    // advice test, which resizes a running game.
    simulation.Options().app.size = GetParam();
    std::set<std::string> seen;
    // The hook belongs to the simulation and not to a hub, so it keeps recording when one hub
    // gives way to the next on the way to later islands. The check covers the frames in between.
    simulation.onFrame = [&] {
        if (HubControls::Current()) seen.insert(EnumText(Step()));
    };
    Launch();
    Play("autoplay 5400 until-wave 78");
    // Steps are recorded by name, so a failure lists them readably. The set holds no order: this
    // shows that the lessons came up, not in which sequence.
    EXPECT_THAT(seen, testing::IsSupersetOf({"BUY",
                                             "NEWMERGE1",
                                             "NEWMERGE2",
                                             "NEWMERGE3",
                                             "NEWPLACEMENT1",
                                             "BUY2",
                                             "NEWMERGE4",
                                             "NEWMERGE7",
                                             "PLAYING3",
                                             "ROULETTEUPGRADE1",
                                             "ROULETTEUPGRADE4",
                                             "BUYLOOTBOX1",
                                             "BUYLOOTBOX2",
                                             "OPENINGLOOTBOX1",
                                             "ARMORBREAKING_SWITCH2",
                                             "ARMORBREAKING_SWITCH6",
                                             "AA_TOWER_SWITCH2",
                                             "AA_TOWER_SWITCH6",
                                             "PLAYING9",
                                             "TRASHCAN",
                                             "BOSS_RETRY",
                                             "STCUPGRADE1",
                                             "STCUPGRADE6",
                                             "SWITCHTOWER2",
                                             "SWITCHTOWER5",
                                             "TOWERBOOST1",
                                             "TOWERBOOST3"}));
    Play("expect-saved tutorial_state <completedAASwitch>true");
    EXPECT_THAT(seen, testing::Not(testing::Contains("EVENTSUNLOCKED"))) << "events are for one cohort only";
}

// The shapes are 9:16, 9:20, 3:4 and a landscape 16:9. Their sizes also become test names such as
// 450x800. GoogleTest accepts only letters, digits and underscores there, so a size with a
// fraction would put a forbidden dot into the name.
INSTANTIATE_TEST_SUITE_P(TutorialFlowTest, WindowShapeTest,
                         testing::Values(Vec2(450, 800), Vec2(1080, 2400), Vec2(768, 1024), Vec2(1600, 900)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

// Quitting right after a merge leaves the layout saved and the step not yet.
TEST_F(TutorialFlowTest, OpeningSurvivesAQuitAfterEveryMove) {
    Launch();
    std::set<TutorialStage> seen;
    // The comparison relies on the order of the enumerators: the steps of the opening have to be
    // declared before PLAYING3. The limit of 400 moves ends a run that is stuck, which the checks
    // below then report.
    for (int move = 0; move < 400 && Step() < PLAYING3; ++move) {
        seen.insert(Step());
        // The relaunch follows the gesture without any wait, so the quit falls into the moment
        // just after the move. Without a hand there is nothing to interrupt: an open screen is
        // closed, or a moment is allowed to pass.
        if (FollowHand())
            Relaunch();
        else
            Play(PartsOf(Hub()).infoBox->infoStack ? "back\nwait 1" : "wait 1");
    }
    EXPECT_TRUE(Tutorial().CompletedDotTutorial());
    EXPECT_THAT(seen, testing::IsSupersetOf({BUY, NEWMERGE1, NEWMERGE3, NEWPLACEMENT1, PLAYING1, BUY2, NEWMERGE4,
                                             NEWMERGE6, NEWMERGE7, PLAYING2, PLACEMENT2}));
}

// The step and the count of purchases are on the disk, and the towers and the money are one move behind.
TEST_F(TutorialFlowTest, HandStillLeadsThroughTheOpeningWhenACrashLosesAMove) {
    Launch();
    bool loseMove = true;
    for (int move = 0; move < 400 && Step() < PLAYING3; ++move) {
        // Saves the run before the move. Should the move be followed by a kill, this is the state
        // of towers and money that the next launch finds.
        PartsOf(Hub()).run.SaveAll();
        if (!FollowHand()) {
            Play(PartsOf(Hub()).infoBox->infoStack ? "back\nwait 0.3" : "wait 1");
            continue;
        }
        Wait(0.6);
        // Exchange returns the old value and flips the flag, so the first move followed is lost,
        // the second kept, the third lost, and so on. Rounds without a hand have already gone back
        // to the top and do not disturb the alternation.
        if (!std::exchange(loseMove, !loseMove)) continue;
        // Writes what is already in the store without another SaveAll, and so leaves the towers
        // and the money as they were before the move. The kill then makes that mixture the saved
        // game.
        PartsOf(Hub()).app->Save();
        Frame();
        KillAndRelaunch();
    }
    EXPECT_TRUE(Tutorial().CompletedDotTutorial()) << EnumText(Step()) << playtest::Sight::Describe();
}

TEST_F(TutorialFlowTest, PlayGoesOnAfterAKillAtEveryStep) {
    Launch();
    std::set<TutorialStage> killedAt;
    // Evaluated afresh at each call, because the step can change while the loop plays.
    const auto isNew = [&] { return !killedAt.contains(Step()); };
    // Ends at wave 22 or after 1500 played seconds, whichever comes first. The check of the wave
    // after the loop tells the two apart.
    while (PartsOf(Hub()).playerController->WaveOneBased() < 22 && simulation.PlayedSeconds() < 1500) {
        // Played in such short turns, autoplay is too weak for the island's later bosses.
        PartsOf(Hub()).stageActive->State().dynamicHealth.minimumHealth = 100;
        // Autoplay reads a screen for a moment before it answers.
        if (!isNew())
            Play(FollowHand() ? "wait 0.6" : (PartsOf(Hub()).infoBox->infoStack ? "autoplay 2.5" : "autoplay 0.5"));
        // Asked a second time, since the play just above may have led to a step not seen before.
        // Only then is the game killed, once for each step.
        if (!isNew()) continue;
        // Inserted before the size is tested. The first kill makes the size 1 and goes without a
        // save, the second makes it 2 and saves first.
        killedAt.insert(Step());
        // Every other step reaches the disk first; the rest fall back to an earlier save.
        if (killedAt.size() % 2 == 0) PartsOf(Hub()).run.SaveAll();
        Frame();
        KillAndRelaunch();
    }
    EXPECT_GE(PartsOf(Hub()).playerController->WaveOneBased(), 22) << EnumText(Step()) << playtest::Sight::Describe();
    // Guards against a run that reaches the wave after passing through only a few steps, which
    // would have tried hardly any kills.
    EXPECT_GE(killedAt.size(), 15u);
}

// The free gems reach the disk a moment before the lesson that spends them begins.
TEST_F(TutorialFlowTest, FirstLootboxLessonOutlivesACrashJustAfterTheFreeGems) {
    SkipTutorialAndOffer(simulation);
    // Puts the player just before the gift: the free gems not yet unlocked and the step back at
    // PLAYING5.
    Tutorial().EditState().hasUnlockedFreeGems = false;
    Tutorial().EditState().currentTutorial = PLAYING5;
    PartsOf(Hub()).infoBox->PushFirstGems();
    const int gems = PartsOf(Hub()).premium->Balance().ToInt();
    Play("expect Take 10\nwait 0.6\ntap Take\nwait 0.6");
    // Together with the next check this fixes the moment under test: the gems have been paid out,
    // and the lesson that spends them has not begun.
    ASSERT_GT(PartsOf(Hub()).premium->Balance().ToInt(), gems);
    ASSERT_FALSE(Tutorial().IsTutorial());
    PartsOf(Hub()).run.SaveAll();
    PartsOf(Hub()).app->Save();
    Frame();
    KillAndRelaunch();
    // After the kill the hand has to lead on from the saved gems alone, since the test no longer
    // starts any lesson itself.
    FollowHandUntil(OPENINGLOOTBOX1);
    bool opened = false;
    // Remembers whether PLAYING6 was current on any frame. Autoplay may already have moved on to a
    // later step by the time it stops, so looking only at the end could miss it.
    simulation.onFrame = [&] { opened = opened || (HubControls::Current() && Step() == PLAYING6); };
    Play("autoplay 20");
    EXPECT_TRUE(opened);
}

// The starter pack is looked at every frame and the shop only now and then, which must not decide which comes first.
TEST_F(TutorialFlowTest, TheFirstLootboxLessonsShopOpensBeforeTheStarterPackWhateverTheMoment) {
    SkipTutorialAndOffer(simulation);
    Tutorial().EditState().hasUnlockedFreeGems = false;
    Tutorial().EditState().currentTutorial = PLAYING5;
    PartsOf(Hub()).run.SaveAll();
    // Saving is blocked before the blank offer state is written, so that the kill leaves the blank
    // one on the disk and not that of the running game.
    PartsOf(Hub()).blockSavegame = true;
    PartsOf(*AppController::Instance()).saveGame->SetObject(OfferState::SAVE_OfferState, OfferState{});
    PartsOf(Hub()).app->Save();
    Frame();
    KillAndRelaunch();
    // The pack must not be on offer already. Both it and the shop have to be still to come for
    // their order to mean anything.
    ASSERT_FALSE(PartsOf(Hub()).offerController->IsStarterPackAvailable());
    PartsOf(Hub()).infoBox->PushFirstGems();
    Play("expect Take 10\nwait 0.6\ntap Take");
    ASSERT_TRUE(WaitUntil([] { return Step() == BUYLOOTBOX1 && Tutorial().IsTutorial(); }, 10)) << EnumText(Step());
    // As if a wave had just changed.
    PartsOf(Hub()).stageActive->delayInfo = 1.5f;
    Play("tap ShopButton");
    // Waits for any screen and not for the shop in particular. Whichever comes first is then
    // compared with the shop, so a starter pack that got ahead fails the next check.
    ASSERT_TRUE(WaitUntil([] { return PartsOf(Hub()).infoBox->infoStack != nullptr; }, 5));
    const InfoPopup* shop = PartsOf(Hub()).infoBox->shopUI().Get();
    EXPECT_EQ(PartsOf(Hub()).infoBox->infoStack.Get(), shop) << PartsOf(Hub()).infoBox->infoStack->Name();
    EXPECT_EQ(Step(), BUYLOOTBOX2);
}

// The copies that make the workshop upgradable can come just before a quit, with the lesson still held back.
TEST_F(TutorialFlowTest, WorkshopLessonOutlivesAQuitBeforeItBegins) {
    SkipTutorialAndOffer(simulation);
    Tutorial().EditState().completededSTCUpgrade = false;
    PartsOf(Hub()).mediumCurrency->GainCurrency(100000, MediumCurrencySource::BeatWave);
    // The dialog is opened before the copies are added and keeps the lesson from beginning,
    // although its step can already be set.
    PartsOf(Hub()).infoBox->quitConfirmation()->ShowModal();
    CardController& cards = *PartsOf(Hub()).cardController;
    // Adds copies one by one until the card can be levelled up, so the test does not depend on how
    // many that takes. The limit of 100 keeps a card that never gets there from looping forever.
    for (int copy = 0; copy < 100 && !cards.GetCardState(CardID::C_TowerSTC)->CanLevelUp(); ++copy)
        cards.AddCard(CardID::C_TowerSTC);
    Wait(0.5);
    ASSERT_EQ(EnumText(Step()), "STCUPGRADE1");
    Relaunch();
    // The step has to come up again by itself after the relaunch; the hand then leads through the
    // whole lesson to show that it can still be finished.
    ASSERT_TRUE(WaitUntil([] { return Step() == STCUPGRADE1; }, 10)) << EnumText(Step());
    FollowHandUntil(PLAYING6);
    EXPECT_TRUE(Tutorial().State().completededSTCUpgrade);
}

// The lesson's own steps are saved only with the next save of the game, and the card it is about never is.
TEST_F(TutorialFlowTest, RarerCardLessonOutlivesAQuitOrAKillAtEachOfItsSteps) {
    // One interruption: the step at which the card arrives, the step at which the game is left,
    // and whether that is a kill or an ordinary quit.
    struct Case {
        TutorialStage dropAt;
        TutorialStage leaveAt;
        bool kill;
    };
    // With PLAYING6 the hand first leads into the lesson up to the second step. The two rows with
    // OPENINGLOOTBOX1 leave right after the drop, before the lesson has begun.
    const Case cases[] = {{PLAYING6, SWITCHTOWER2, false},         {PLAYING6, SWITCHTOWER3, false},
                          {PLAYING6, SWITCHTOWER4, false},         {PLAYING6, SWITCHTOWER5, false},
                          {PLAYING6, SWITCHTOWER2, true},          {PLAYING6, SWITCHTOWER4, true},
                          {PLAYING6, SWITCHTOWER5, true},          {OPENINGLOOTBOX1, OPENINGLOOTBOX1, false},
                          {OPENINGLOOTBOX1, OPENINGLOOTBOX1, true}};
    constexpr CardID kRare = CardID::R_TowerSTC;
    // Names the card now standing in the STC slot, which is what the lesson is meant to change.
    const auto slotted = [] { return PartsOf(Hub()).cardController->GetActiveSlot(TowerType::STC)->CardIDeither(); };
    SkipTutorialAndOffer(simulation);
    const TutorialState finished = Tutorial().State();
    ASSERT_NE(slotted(), kRare);
    for (const Case& each : cases) {
        const std::string label = fmt::format("{} {}", EnumText(each.leaveAt), each.kill ? "killed" : "quit");
        Tutorial().EditState() = finished;
        Tutorial().EditState().completedSwitchTower = false;
        Tutorial().OverrideTutorial(each.dropAt);
        // The run is saved before the card is added, so the saved step is the one from before the
        // drop.
        PartsOf(Hub()).run.SaveAll();
        Frame();
        const DropResult drop{kRare, {}};
        PartsOf(Hub()).cardController->AddCards({&drop, 1});
        // As after a chest: the card is on the disk, and the lesson's step is not yet.
        PartsOf(Hub()).app->Save();
        Frame();
        if (each.dropAt == PLAYING6) {
            ASSERT_NO_FATAL_FAILURE(FollowHandUntil(each.leaveAt)) << label;
        }
        if (each.kill)
            KillAndRelaunch();
        else
            Relaunch();
        // Goes on until three things hold together: the step is PLAYING6, the rare card is in its
        // slot and no lesson is running. The step alone would not do, since PLAYING6 is also where
        // most cases start. At most 40 moves are made.
        for (int move = 0; move < 40 && (Step() != PLAYING6 || slotted() != kRare || Tutorial().IsTutorial()); ++move) {
            // Back is pressed only when there is no hand, a screen is open and no lesson runs, so
            // it clears leftover screens without interfering with a lesson.
            if (!FollowHand() && PartsOf(Hub()).infoBox->infoStack && !Tutorial().IsTutorial()) Play("back");
            Wait(0.7);
        }
        EXPECT_EQ(EnumText(slotted()), EnumText(kRare)) << label;
        EXPECT_EQ(EnumText(Step()), "PLAYING6") << label;
        EXPECT_TRUE(Tutorial().CompletedSwitchTower()) << label;
        // Nothing may still be pointing once the lesson is done.
        EXPECT_FALSE(FollowHand()) << label;

        // Back to the common card for the next case.
        PartsOf(Hub()).cardController->SetActiveCard(
            PartsOf(Hub()).cardController->GetAvailableTowerCardSetup(CardID::C_TowerSTC));
        // Saved and relaunched so that the next case starts from a game whose save holds the
        // common card too, and not only the one in memory.
        PartsOf(Hub()).run.SaveAll();
        Frame();
        Relaunch();
        ASSERT_NE(slotted(), kRare);
    }
}

TEST_F(TutorialFlowTest, SecondPlacementIsNotResumedOntoALockedSpot) {
    SkipTutorialAndOffer(simulation);
    Tutorial().EditState().completedDotTutorial = false;
    Tutorial().OverrideTutorial(PLACEMENT2);
    Relaunch();
    // PLAYING2 is the step at which a won wave announces the new spot, so falling back to it lets
    // the placement come up again once there is a spot to place on.
    EXPECT_EQ(EnumText(Step()), "PLAYING2");
}

TEST_F(TutorialFlowTest, NothingCutsInWhileTheCollectionOpensForALesson) {
    SkipTutorialAndOffer(simulation);
    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{2, 1, 0}};
    Tutorial().EditState().completededSTCUpgrade = false;
    Tutorial().StartSTCUpgrade1();
    ASSERT_NO_FATAL_FAILURE(FollowHandUntil(STCUPGRADE2));
    Wait(0.5);
    // This press sets off the opening of the collection. The boost lesson is started directly
    // after it, at the moment when the current lesson is between two of its steps.
    FollowHand();
    Tutorial().StartTowerBoost1();
    Play("away 5");
    // Input is still blocked at this point, so the opening is not yet over, and STCUPGRADE3 is
    // still to follow. Had the boost lesson cut in, that step would not come.
    EXPECT_TRUE(PartsOf(Hub()).interactionBlocker->Blocked());
    ASSERT_TRUE(WaitUntil([] { return Step() == STCUPGRADE3; }, 5)) << EnumText(Step());
    FollowHandUntil(PLAYING6);
}

TEST_F(TutorialFlowTest, APressOnTheShopReachesItsButtonWhileALessonPointsAtTheCards) {
    SkipTutorialAndOffer(simulation);
    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{2, 1, 0}};
    Tutorial().EditState().completededSTCUpgrade = false;
    Tutorial().StartSTCUpgrade1();
    ASSERT_NO_FATAL_FAILURE(FollowHandUntil(STCUPGRADE2));
    Wait(0.5);
    // The log is searched as a whole later on. An earlier click on the shop would make that check
    // pass without the press below.
    ASSERT_FALSE(simulation.LogHolds("Shop_click"));
    // The press is answered with a reminder and the shop stays closed. That the click is logged
    // all the same shows that the button received it, and the unchanged step shows that the lesson
    // was not lost.
    Play("tap ShopButton\nexpect \"Finish the lesson first. Follow the hand.\"\nwait 0.5\nexpect-no Shop/Close");
    EXPECT_TRUE(simulation.LogHolds("Shop_click"));
    EXPECT_EQ(Step(), STCUPGRADE2);
    FollowHandUntil(PLAYING6);
}

TEST_F(TutorialFlowTest, HandLeadsToTheMapOnceEventsUnlock) {
    // Has to be set before the next call, which launches the game with these options.
    simulation.Options().app.cohort = "StageTournament";
    SkipTutorialAndOffer(simulation);
    Tutorial().EditState().hasUnlockedEvents = false;
    PartsOf(Hub()).infoBox->PushEventsUnlocked();
    Play("expect Accept 10\nwait 0.6\ntap Accept\nwait 1");
    ASSERT_EQ(Step(), EVENTSUNLOCKED);
    ASSERT_TRUE(FollowHand());
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "WorldMap"; }, 5));
    // Reads the saved state, as the battle has been left for the map. The events lesson is marked
    // as done, and the current step is the one it had interrupted.
    Play("expect-saved tutorial_state <hasUnlockedEvents>true\nexpect-saved tutorial_state <currentTutorial>PLAYING9");
}

TEST_F(TutorialFlowTest, RefusedFlowsChangeNothing) {
    SkipTutorialAndOffer(simulation);
    // A reference into the live state. It stays usable to the end because this test neither
    // restarts nor relaunches the game.
    TutorialState& state = Tutorial().EditState();
    state.completededSTCUpgrade = state.completedSwitchTower = state.completedArmorBreakingSwitch = false;
    PartsOf(Hub()).cardController->GetDefinition(CardID::C_TowerArmorBreaking)->stageUnlock = 1;
    PartsOf(Hub()).cardController->AddCard(CardID::C_TowerArmorBreaking);
    // TOWERBOOST3 takes up the tutorial without putting a lesson on the screen. While it is
    // current, the flows started below have to be refused, although their conditions are prepared.
    ASSERT_TRUE(Tutorial().TutorialInjectStep(TOWERBOOST3));

    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{2, 1, 0}};
    Tutorial().StartSTCUpgrade1();
    Tutorial().StartSwitchTowerEntry(CardID::R_TowerSTC);
    Tutorial().StartSwitchTower2();
    Tutorial().StartTowerBoost1();
    Tutorial().StartEventsUnlocked();
    Tutorial().StartMilestones(Hub().GetObject());
    Tutorial().CheckABSwitch();
    Wait(0.5);
    EXPECT_EQ(Step(), TOWERBOOST3);
    EXPECT_FALSE(Tutorial().IsTutorial());
    // A refused flow must not be marked as completed, or it would never be offered again.
    EXPECT_FALSE(state.completedSwitchTower);

    // Takes the tower switch out of the running before the boost step ends. The upgrade then
    // begins by itself within a second, which shows that the earlier refusal only put it off.
    state.completedSwitchTower = true;
    Tutorial().EndTowerBoost3();
    EXPECT_TRUE(WaitUntil([] { return Step() == STCUPGRADE1; }, 1));
}

TEST_F(TutorialFlowTest, FreeBoostEndsWhenItsPageIsClosed) {
    TakeFreeBoost();
    // Leaves time for TOWERBOOST3 to set in before the hand is followed to its end.
    Wait(1);
    EXPECT_EQ(Step(), TOWERBOOST3);
    FollowHandUntil(PLAYING9);
}

TEST_F(TutorialFlowTest, FreeBoostLeavesNoStepBehindWhenItsPageIsClosedAtOnce) {
    TakeFreeBoost();
    // Closes the page on the very frame on which the helper saw the step change, before
    // TOWERBOOST3 has had its time to settle.
    PartsOf(Hub()).infoBox->infoStack->ForceClose();
    // Twice the wait of the test above, so a step that came up late would be seen here.
    Wait(2);
    EXPECT_EQ(Step(), PLAYING9);
    EXPECT_FALSE(FollowHand());
}

TEST_F(TutorialFlowTest, HandSwitchesInBothSpecialistTowers) {
    SkipTutorialAndOffer(simulation);
    Tutorial().EditState().completedArmorBreakingSwitch = Tutorial().EditState().completedAASwitch = false;
    // For each card, the step at which a slot has to be picked and the step that follows the
    // finished lesson. The order matters, as the second lesson starts from where the first one
    // ended.
    const std::tuple<CardID, TutorialStage, TutorialStage> lessons[] = {
        {CardID::C_TowerArmorBreaking, ARMORBREAKING_SWITCH5, PLAYING8},
        {CardID::C_TowerAntiAir, AA_TOWER_SWITCH5, PLAYING9}};
    for (const CardID card : {CardID::C_TowerFreeze, CardID::C_TowerPoison, CardID::C_TowerSplash})
        PartsOf(Hub()).cardController->AddCard(card);
    for (const auto& [card, pickSlot, after] : lessons) {
        PartsOf(Hub()).cardController->GetDefinition(card)->stageUnlock = 1;
        PartsOf(Hub()).cardController->AddCard(card);
        Tutorial().OnCardAdded(card);
        ASSERT_NO_FATAL_FAILURE(FollowHandUntil(pickSlot));
        // Going back while a slot is to be picked must not lead out of the lesson. The step is
        // therefore compared before the slot is tapped.
        Play("back\nwait 0.5");
        EXPECT_EQ(Step(), pickSlot);
        // The two lessons use different slots, so the second specialist does not push out the
        // first.
        Play(after == PLAYING8 ? "tap Slots/Slot2" : "tap Slots/Slot3");
        FollowHandUntil(after);
        EXPECT_TRUE(PartsOf(Hub()).cardController->HasActiveCard(GetTowerType(card)));
    }
}

TEST_F(TutorialFlowTest, BossReminderHoldsTheBattleUntilTheBossIsCalled) {
    SkipTutorialAndOffer(simulation);
    Tutorial().EditState().hasRetriedBoss = 0;
    // The repeat has to be on and the button updated before the check, which otherwise would find
    // no boss waiting.
    PartsOf(Hub()).stageActive->SetRepeatCurrentWave(true);
    Find<TopUI>()->UpdateFightBossButtonVisibility();
    Tutorial().CheckBossRetry();
    Play("expect \"The boss is waiting\" 1\nwait 0.5");
    EXPECT_TRUE(PartsOf(Hub()).run.GameOnHoldOrTutorial());
    FollowHandUntil(PLAYING9);
    // The count was set to 0 above, so 1 means that the boss was called once by way of the hand.
    EXPECT_EQ(Tutorial().State().hasRetriedBoss, 1);
    EXPECT_FALSE(Tutorial().IsTutorial());
}

TEST_F(TutorialFlowTest, FullStashWithoutAMoveLeadsToTheBin) {
    SkipTutorialAndOffer(simulation);
    LevelManagerScript& battle = *PartsOf(Hub()).levelManager;
    int level = 0;
    // Loops over a copy of the list, so that spawning a tower cannot disturb the iteration. The
    // level rises with each spot: five spots would get levels 1 to 5, no two of them alike, which
    // leaves nothing to merge.
    for (const auto& spot : std::vector(PartsOf(Hub()).stageActive->spots->unlockedSpotsAll))
        battle.towers->Spawn(*spot, PartsOf(Hub()).cardController->GetActiveSlot(TowerType::STC), ++level, 0, false);
    ASSERT_TRUE(WaitUntil([] { return Step() == TRASHCAN; }, 10));
    Play("expect \"Your stash is full\" 1");
    FollowHandUntil(PLAYING9);
    // The variable now equals the number of towers spawned. With five of them, four must be left,
    // so exactly one has gone into the bin.
    EXPECT_EQ(battle.towers->ActiveCount(), level - 1);
}

TEST_F(TutorialFlowTest, MaskLetsOnlyItsHoleThroughAndGivesWayToACoveringScreen) {
    SkipTutorialAndOffer(simulation);
    const Ref<Object> menu = playtest::Sight::Find("MenuButton");
    Find<UI_Tutorial>()->BeginFocusCircle(menu, 300, true);
    Wait(0.5);
    EXPECT_THAT(playtest::Sight::Tappables(), testing::ElementsAre(menu));
    // A point diagonally off the button's centre, about 3.8 units away. There the press is taken
    // by the object named Hole and not by the button, so the corners around the circle do not let
    // it through.
    const Vec2 inCorner = menu->Position() + Vec2(-2.7f, 2.7f);
    EXPECT_EQ(PointerModule::HitTest(WorldToScreen(inCorner))->Name(), "Hole");

    // The dialog opens above the mask, and its button has to be tappable although it lies outside
    // the hole. Once the dialog is gone, the mask must again let nothing but the menu button
    // through.
    PartsOf(Hub()).infoBox->quitConfirmation()->ShowModal();
    Play("wait 0.5\ntap \"Stay\"\nwait 0.5");
    EXPECT_THAT(playtest::Sight::Tappables(), testing::ElementsAre(menu));
}

// Needs only the engine: the hint is built from its template and no game is launched.
class DragHintTest : public EngineTest {};

TEST_F(DragHintTest, GlidesToAndFroAndStandsStillBetweenEqualEnds) {
    const auto hint =
        Build("extends: templates/tutorial/directed_placement_script")->GetComponent<DirectedPlacementScript>();
    const Ref<Object> hand = hint->GetObject().Find("Hand"), from = Build("position: [1, 0]");
    hint->Setup(*from, *Build("position: [1, 10]"));
    // The hand has to come within 0.1 of the far end at height 10 and then within 0.1 of the
    // start. The margins allow for frames that do not fall exactly on the turning points.
    EXPECT_TRUE(WaitUntil([&] { return hand->Position().y > 9.9f; }, 3));
    EXPECT_TRUE(WaitUntil([&] { return hand->Position().y < 0.1f; }, 3));
    // With equal ends the distance is zero. A glide that divided by it would produce a position
    // that is not a number, which equals nothing and would fail the comparison below.
    hint->Setup(*from, *from);
    Wait(0.5);
    EXPECT_EQ(hand->Position(), from->Position());
}

}  // namespace
}  // namespace game
