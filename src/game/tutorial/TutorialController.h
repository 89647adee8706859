#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class BottomGUIController;
class CollectionUIController;
class FirstStageScript;
class TowerBase;
class TowerBonusOverview;
class UI_Tutorial;
enum class CardID;

// The tutorial, as one saved step. The game asks its gates before acting and calls its hooks when the
// player has done something; an ending hook does nothing outside its own step. The battle holds while a
// step is showing.
class TutorialController : public GameBehaviour {
public:
    using enum TutorialStage;

    // Answers whether it had to make the record. `saveGame` is the preferences store.
    static bool LoadTutorialState(ISaveController& saveGame, ISaveController& secureSave, TutorialState& state);
    void LoadTutorialState();
    // Resumes the saved step.
    void LoadTutorial();
    void GetPlayerBackOnTrack();
    void Save();
    void SaveTutorialStage() { Save(); }
    void SetDirty() { isStateDirty = true; }
    void OverrideTutorial(TutorialStage stage);
    void SkipAll() {}
    const TutorialState& State() const { return state; }

    // A step that brings its own start and end, in place of the controller's operations for it.
    struct TutorialStep {
        virtual ~TutorialStep() = default;
        virtual void Start(TutorialController& tutorial) = 0;
        virtual void End(TutorialController& tutorial) = 0;

        TutorialStage stage = NONE;
    };
    // Makes the listed step current and starts it; `stage1Exclusive` keeps it to the first island.
    void StartTutorial(TutorialStage newStage, bool stage1Exclusive);
    // Ends the listed step, if it is the current one.
    void EndTutorial(TutorialStage tutorialStage);
    // No step of the game is written this way yet.
    std::vector<std::unique_ptr<TutorialStep>> tutorialSteps;

    // Gates.
    bool IsTutorial() const { return isTutorial; }
    TutorialStage CurrentTutorial() const { return state.currentTutorial; }
    bool IsFirstStage() const;
    bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const;
    bool IsInTutorial(std::initializer_list<TutorialStage> check) const;
    bool CompletedAATowerSwitch() const { return CurrentTutorial() > AA_TOWER_SWITCH6; }
    bool IsTowerBoostTutorial() const { return IsInTutorial({TOWERBOOST1, TOWERBOOST2}); }
    // The chest lesson's second step shows in the shop, which may still be waiting for its turn to open.
    bool CanOfferStarterPack() const { return !isTutorial && !At(BUYLOOTBOX2) && state.hasUnlockedFreeGems; }
    bool IsCardSwitchTutorialBlocking() const { return IsInTutorial({ARMORBREAKING_SWITCH5, AA_TOWER_SWITCH5}); }
    bool IsPointingToCollection() const;
    bool IsPointingToShop() const { return At(BUYLOOTBOX1); }
    bool IsInOverlayTutorial() const { return IsInTutorial({EVENTSUNLOCKED, BOSS_RETRY, TOWERBOOST1}); }
    bool BlockShopOpening() const { return IsTowerBoostTutorial() || IsPointingToCollection(); }
    bool BlockCollectionClose() const;
    bool BlockQuitDialog() const;
    bool CanUpgradeRoulette() const;
    // -1 while none is chosen.
    CardID SelectedSwitchCard() const { return selectedSwitchCard; }
    // True refuses the choice. Choosing the card that a switch lesson points at moves the lesson on.
    bool CheckCardSwitchBlock(CardID selectedCard);

    bool CompletedFirstSteps() const { return state.completedFirstSteps; }
    bool CompletedSTCUpgrade() const { return state.completededSTCUpgrade; }
    bool CompletedSwitchTower() const { return state.completedSwitchTower; }
    bool CompletedDotTutorial() const { return state.completedDotTutorial; }
    bool CompletedArmorBreakingSwitch() const { return state.completedArmorBreakingSwitch; }
    bool CompletedAASwitch() const { return state.completedAASwitch; }
    bool HasUsedMoneyBonus() const { return state.hasUsedMoneyBonus; }
    bool HasUsedTowerSpeedBonus() const { return state.hasUsedTowerSpeedBonus; }
    bool HasUnlockedFreeGems() const { return state.hasUnlockedFreeGems; }
    bool HasUnlockedEvents() const { return state.hasUnlockedEvents; }
    bool HasCompletedMilestone() const { return state.completedMilestoneTutorial; }
    // The record for changing, which marks it for saving.
    TutorialState& EditState();
    void SetUnlockedFreeGems() { EditState().hasUnlockedFreeGems = true; }
    void SetTowerSpeedTutorialCompleted() { EditState().hasUsedTowerSpeedBonus = true; }

    // Buying, merging and placing.
    void StartFirstBuy();
    void EndFirstBuy();
    void StartBuy2();
    void EndBuy2();
    void StartMerge1();
    void StartMerge2() { StartMerge(NEWMERGE2); }
    void StartMerge3() { StartMerge(NEWMERGE3); }
    void StartMerge4() { StartMerge(NEWMERGE4); }
    void StartMerge5() { StartMerge(NEWMERGE5); }
    void StartMerge6() { StartMerge(NEWMERGE6); }
    void StartMerge7() { StartMerge(NEWMERGE7); }
    void OnTowerMerged();
    void StartPlacement1();
    void EndPlacement1();
    // True when it has announced a new spot, in place of the wave's usual end.
    bool CheckPlacement2();
    void HandleUnlockedTutorials() { StartPlacement2(); }
    void StartPlacement2();
    void EndPlacement2();
    void StartDOTPlacement();
    void EndDOTPlacement();

    // The buy button's card.
    void StartRouletteUpgrade1();
    void EndRouletteUpgrade1();
    void EndRouletteUpgrade2();
    void EndRouletteUpgrade3();
    void EndRouletteUpgrade4();

    // The first chest.
    // Marks the lesson as next, so that the free gems never reach the disk without it.
    void ExpectBuyLootbox1();
    void StartBuyLootbox1();
    void EndBuyLootbox1();
    void EndBuyLootbox2();
    void StartBuyLootbox3();
    void EndBuyLootbox3();

    // Switching in the armour-breaking and the anti-air card.
    void OnCardAdded(CardID cardid);
    void CheckABSwitch();
    void CheckAASwitch();
    void EndABSwitch1();
    void EndAASwitch1();
    void EndABSwitch2();
    void EndAASwitch2();
    void OnSwitchCardUIOpen();
    void StartABSwitch5() { OverrideTutorial(ARMORBREAKING_SWITCH5); }
    void StartAASwitch5() { OverrideTutorial(AA_TOWER_SWITCH5); }
    void OnSwitchCardUISwapped();
    void EndABSwitch6();
    void EndAASwitch6();

    // Injected flows. Only one runs at a time; a starter that is refused changes nothing.
    bool TutorialInjectStep(TutorialStage step);
    void TutorialToPrevious();
    void StartTrashcanTutorial();
    void EndTrashcanTutorial();
    void CheckBossRetry();
    void EndBossRetry();
    void StartSTCUpgrade1();
    void EndSTCUpgrade1();
    void EndSTCUpgrade2();
    void EndSTCUpgrade3();
    void EndSTCUpgrade4();
    void EndSTCUpgrade5();
    void EndSTCUpgrade6();
    void StartSwitchTowerEntry(CardID card);
    void EndSwitchTower1();
    void StartSwitchTower2();
    void EndSwitchTower2();
    void EndSwitchTower3();
    void EndSwitchTower4();
    void EndSwitchTower5();
    void StartTowerBoost1();
    void EndTowerBoost1(TowerBonusOverview* towerBoost);
    void EndTowerBoost2(TowerBonusOverview* towerBonusOverview);
    void EndTowerBoost3();
    void StartEventsUnlocked();
    void EndEventsUnlocked();
    void StartMilestones(Object& milestoneBox);
    void EndMilestones();

    HUB_PARTS(cardController, economy, infoBox, inGameMenu, interactionBlocker, levelManager, playerController, run,
              stageActive, towers, uiController);

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, TrashInfo);
    }

    // The tower that the drag hint starts from.
    Ref<TowerBase> targetTowerPlacement;

private:
    static constexpr float kFocusSize = 300;

    struct SwitchLesson;
    static const SwitchLesson kArmorBreaking;
    static const SwitchLesson kAntiAir;

    bool At(TutorialStage step) const { return state.currentTutorial == step; }
    TutorialStep* FindStep(TutorialStage stage) const;
    bool IsInjected() const { return state.currentTutorial >= ABORT_INJECTED; }
    // Whether a sequence of steps is under way. Its screen may still be waiting to open, with no step showing.
    bool IsInLesson() const;
    void SaveStep(TutorialStage step);
    // Injects a step that holds the battle, unless another lesson is under way.
    bool ShowInjected(TutorialStage step);
    // Ends an injected step if it is the current one.
    bool LeaveInjected(TutorialStage step);
    void Resume();
    void ResumeOpening();
    void ResumePlacement2();
    // Goes back to free play from a saved lesson that has not started again.
    void DropStaleLesson();

    // Empty on any other stage.
    Ref<FirstStageScript> FirstStage() const;
    BottomGUIController& BottomBar() const;
    UI_Tutorial& Overlay() const;
    CollectionUIController& Collection() const;
    bool IsScreenOpen() const;
    void PointBottomBarAt(Object* button);
    void StopPointingBottomBar();
    // Points at the shop's close button; false when the shop is not up.
    bool PointAtShopExit();
    Task AfterCollectionOpens(Action<> next);
    void PointCollectionAtTarget();
    void RetryNextFrame(Action<> start);
    static void SendGuideEvent(int number);

    void StartBuy(TutorialStage step);
    // Answers how many towers of level 1 there are.
    int EndBuy();
    void StartMerge(TutorialStage step);
    void AfterMerge(TutorialStage step);
    void ShowPlacement(TutorialStage step, TowerBase& tower, Object& spot);
    void FinishPlacement(TutorialStage next);
    void HideGreenTowerFocus();
    void StartRouletteUpgrade2();
    Task StartBuyLootbox1AfterLesson();

    void CheckSwitch(const SwitchLesson& lesson);
    void EndSwitch1(const SwitchLesson& lesson);
    void EndSwitch2(const SwitchLesson& lesson);
    void EndSwitch6(const SwitchLesson& lesson);
    void CompleteSwitch(const SwitchLesson& lesson);

    Task RunSTCUpgrade1();
    void StartSTCUpgrade3();
    void StartSwitchTower1();
    // Takes the rarer card's lesson up again at load, when it was left before the card was slotted.
    void ResumeSwitchTower(bool lessonWasLeft);
    Task RunTowerBoost1();

    Ref<Object> TrashInfo;
    TutorialState state;
    bool isTutorial = false;
    bool isStateDirty = false;
    bool isCollectionOpening = false;
    // Stays set after its flow has ended.
    TutorialStage currentInjectedTutorial = NONE;
    CardID selectedSwitchCard = static_cast<CardID>(-1);
    // The step that the first chest's lesson was marked over, until the lesson begins.
    TutorialStage stepBeforeBuyLootbox = NONE;
    TaskHandle stcUpgradeStart;
    TaskHandle retry;
};

}  // namespace game
