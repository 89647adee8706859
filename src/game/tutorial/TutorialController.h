#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/SaveMarks.h"
#include "game/tutorial/CardLessons.h"
#include "game/tutorial/FirstSteps.h"
#include "game/tutorial/InjectedLessons.h"
#include "game/tutorial/LessonPointer.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/TutorialState.h"

namespace game {

class InfoPopup;
class TowerBase;
class TowerBonusOverview;
enum class CardID;
enum class CardType;

// The tutorial, as one saved step. The game asks its gates before acting; the tutorial hears what the player
// did from the events that the parts raise, and its hooks pass that on to the lessons. An ending hook does nothing
// outside its own step. The battle holds while a step is showing. The lessons themselves are its groups: the
// opening, the card lessons and the injected ones.
class TutorialController : public GameBehaviour, public TutorialGates {
public:
    using enum TutorialStage;

    // Answers whether it had to make the record. `saveGame` is the preferences store.
    static bool LoadTutorialState(ISaveController& saveGame, ISaveController& secureSave, TutorialState& state);
    void LoadTutorialState();
    // Resumes the saved step.
    void LoadTutorial();
    void GetPlayerBackOnTrack();
    void Save(ISaveController& store);
    void Save() { Save(*controllers->save); }
    void SaveTutorialStage() { Save(); }
    void AddSaveMarks(SaveMarks& into) const { into.push_back(&isStateDirty); }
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
    bool IsTutorial() const override { return isTutorial; }
    TutorialStage CurrentTutorial() const override { return state.currentTutorial; }
    bool IsFirstStage() const;
    bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const override;
    bool IsInTutorial(std::initializer_list<TutorialStage> check) const override;
    bool CompletedAATowerSwitch() const { return CurrentTutorial() > AA_TOWER_SWITCH6; }
    bool IsTowerBoostTutorial() const override { return IsInTutorial({TOWERBOOST1, TOWERBOOST2}); }
    // The chest lesson's second step shows in the shop, which may still be waiting for its turn to open.
    bool CanOfferStarterPack() const override { return !isTutorial && !At(BUYLOOTBOX2) && state.hasUnlockedFreeGems; }
    bool IsCardSwitchTutorialBlocking() const override {
        return IsInTutorial({ARMORBREAKING_SWITCH5, AA_TOWER_SWITCH5});
    }
    bool IsPointingToCollection() const;
    bool IsPointingToShop() const { return At(BUYLOOTBOX1); }
    bool IsInOverlayTutorial() const { return IsInTutorial({EVENTSUNLOCKED, BOSS_RETRY, TOWERBOOST1}); }
    bool BlockShopOpening() const override { return IsTowerBoostTutorial() || IsPointingToCollection(); }
    bool BlockCollectionClose() const override;
    bool BlockQuitDialog() const override;
    bool CanUpgradeRoulette() const { return cardLessons.CanUpgradeRoulette(); }
    // -1 while none is chosen.
    CardID SelectedSwitchCard() const override { return injected.SelectedSwitchCard(); }
    bool RefusesCardSwitch(CardID card) const override { return cardLessons.RefusesCardSwitch(card); }
    // True refuses the choice. Choosing the card that a switch lesson points at moves the lesson on.
    bool CheckCardSwitchBlock(CardID selectedCard) { return cardLessons.CheckCardSwitchBlock(selectedCard); }

    bool CompletedFirstSteps() const override { return state.completedFirstSteps; }
    bool CompletedSTCUpgrade() const { return state.completededSTCUpgrade; }
    bool CompletedSwitchTower() const override { return state.completedSwitchTower; }
    bool CompletedDotTutorial() const { return state.completedDotTutorial; }
    bool CompletedArmorBreakingSwitch() const { return state.completedArmorBreakingSwitch; }
    bool CompletedAASwitch() const { return state.completedAASwitch; }
    bool HasUsedMoneyBonus() const { return state.hasUsedMoneyBonus; }
    bool HasUsedTowerSpeedBonus() const override { return state.hasUsedTowerSpeedBonus; }
    bool HasUnlockedFreeGems() const override { return state.hasUnlockedFreeGems; }
    bool HasUnlockedEvents() const override { return state.hasUnlockedEvents; }
    bool HasCompletedMilestone() const override { return state.completedMilestoneTutorial; }
    // The record for changing, which marks it for saving.
    TutorialState& EditState();
    void SetUnlockedFreeGems() { EditState().hasUnlockedFreeGems = true; }
    void SetTowerSpeedTutorialCompleted() { EditState().hasUsedTowerSpeedBonus = true; }

    // Buying, merging and placing.
    void StartFirstBuy() { firstSteps.StartFirstBuy(); }
    void EndFirstBuy() { firstSteps.EndFirstBuy(); }
    void StartBuy2() { firstSteps.StartBuy2(); }
    void EndBuy2() { firstSteps.EndBuy2(); }
    void StartMerge1() { firstSteps.StartMerge1(); }
    void StartMerge2() { firstSteps.StartMerge(NEWMERGE2); }
    void StartMerge3() { firstSteps.StartMerge(NEWMERGE3); }
    void StartMerge4() { firstSteps.StartMerge(NEWMERGE4); }
    void StartMerge5() { firstSteps.StartMerge(NEWMERGE5); }
    void StartMerge6() { firstSteps.StartMerge(NEWMERGE6); }
    void StartMerge7() { firstSteps.StartMerge(NEWMERGE7); }
    void OnTowerMerged() { firstSteps.OnTowerMerged(); }
    void StartPlacement1() { firstSteps.StartPlacement1(); }
    void EndPlacement1() { firstSteps.EndPlacement1(); }
    bool HoldsWaveEnd() const override { return firstSteps.IsSpotAnnouncementDue(); }
    // True when it has announced a new spot, in place of the wave's usual end.
    bool CheckPlacement2() { return firstSteps.CheckPlacement2(); }
    void HandleUnlockedTutorials() { StartPlacement2(); }
    void StartPlacement2() { firstSteps.StartPlacement2(); }
    void EndPlacement2() { firstSteps.EndPlacement2(); }
    void StartDOTPlacement() { firstSteps.StartDOTPlacement(); }
    void EndDOTPlacement() { firstSteps.EndDOTPlacement(); }

    // The buy button's card.
    void StartRouletteUpgrade1() { cardLessons.StartRouletteUpgrade1(); }
    void EndRouletteUpgrade1() { cardLessons.EndRouletteUpgrade1(); }
    void EndRouletteUpgrade2() { cardLessons.EndRouletteUpgrade2(); }
    void EndRouletteUpgrade3() { cardLessons.EndRouletteUpgrade3(); }
    void EndRouletteUpgrade4() { cardLessons.EndRouletteUpgrade4(); }

    // The first chest.
    void StartBuyLootbox1() { cardLessons.StartBuyLootbox1(); }
    void EndBuyLootbox1() { cardLessons.EndBuyLootbox1(); }
    void EndBuyLootbox2() { cardLessons.EndBuyLootbox2(); }
    void StartBuyLootbox3() { cardLessons.StartBuyLootbox3(); }
    void EndBuyLootbox3() { cardLessons.EndBuyLootbox3(); }

    // Switching in the armour-breaking and the anti-air card.
    void OnCardAdded(CardID cardid) { cardLessons.OnCardAdded(cardid); }
    void CheckABSwitch() { cardLessons.CheckABSwitch(); }
    void CheckAASwitch() { cardLessons.CheckAASwitch(); }
    void EndABSwitch1() { cardLessons.EndABSwitch1(); }
    void EndAASwitch1() { cardLessons.EndAASwitch1(); }
    void EndABSwitch2() { cardLessons.EndABSwitch2(); }
    void EndAASwitch2() { cardLessons.EndAASwitch2(); }
    void OnSwitchCardUIOpen() { cardLessons.OnSwitchCardUIOpen(); }
    void StartABSwitch5() { OverrideTutorial(ARMORBREAKING_SWITCH5); }
    void StartAASwitch5() { OverrideTutorial(AA_TOWER_SWITCH5); }
    void OnSwitchCardUISwapped() { cardLessons.OnSwitchCardUISwapped(); }
    void EndABSwitch6() { cardLessons.EndABSwitch6(); }
    void EndAASwitch6() { cardLessons.EndAASwitch6(); }

    // Injected flows. Only one runs at a time; a starter that is refused changes nothing.
    bool TutorialInjectStep(TutorialStage step);
    void TutorialToPrevious();
    void StartTrashcanTutorial() { injected.StartTrashcanTutorial(); }
    void EndTrashcanTutorial() { injected.EndTrashcanTutorial(); }
    void CheckBossRetry() { injected.CheckBossRetry(); }
    void EndBossRetry() { injected.EndBossRetry(); }
    void StartSTCUpgrade1() { injected.StartSTCUpgrade1(); }
    void EndSTCUpgrade1() { injected.EndSTCUpgrade1(); }
    void EndSTCUpgrade2() { injected.EndSTCUpgrade2(); }
    void EndSTCUpgrade3() { injected.EndSTCUpgrade3(); }
    void EndSTCUpgrade4() { injected.EndSTCUpgrade4(); }
    void EndSTCUpgrade5() { injected.EndSTCUpgrade5(); }
    void EndSTCUpgrade6() { injected.EndSTCUpgrade6(); }
    void StartSwitchTowerEntry(CardID card) { injected.StartSwitchTowerEntry(card); }
    void EndSwitchTower1() { injected.EndSwitchTower1(); }
    void StartSwitchTower2() { injected.StartSwitchTower2(); }
    void EndSwitchTower2() { injected.EndSwitchTower2(); }
    void EndSwitchTower3() { injected.EndSwitchTower3(); }
    void EndSwitchTower4() { injected.EndSwitchTower4(); }
    void EndSwitchTower5() { injected.EndSwitchTower5(); }
    void StartTowerBoost1() { injected.StartTowerBoost1(); }
    void EndTowerBoost1(TowerBonusOverview* towerBoost) { injected.EndTowerBoost1(towerBoost); }
    void EndTowerBoost2(TowerBonusOverview* towerBonusOverview) { injected.EndTowerBoost2(towerBonusOverview); }
    void EndTowerBoost3() { injected.EndTowerBoost3(); }
    void StartEventsUnlocked() { injected.StartEventsUnlocked(); }
    void EndEventsUnlocked() { injected.EndEventsUnlocked(); }
    void StartMilestones(Object& milestoneBox) { injected.StartMilestones(milestoneBox); }
    void EndMilestones() { injected.EndMilestones(); }

    HUB_PARTS(ads, artSettings, cardController, infoBox, inGameMenu, levelManager, onGameInit, playerController, run,
              stageActive, towers, prefs, save, gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, TrashInfo);
    }

    const TowerBase* TowerPlacementTarget() const override { return targetTowerPlacement.Get(); }
    // The tower that the drag hint starts from.
    Ref<TowerBase> targetTowerPlacement;

protected:
    void OnInitialize() override;

private:
    friend class Lesson;

    // What the tutorial hears of the game: the presses, screens and towers that move its lessons on.
    void Listen();
    void ListenToStage();
    void OnWaveEndHeld() { CheckPlacement2(); }
    void OnCardSwitchRequested(CardID card) { CheckCardSwitchBlock(card); }
    void OnStageHintsChecked();
    void OnLessonDue(TutorialStage lesson);
    void OnLessonStepMet(TutorialStage step);
    void OnCollectionOpening();
    void OnCollectionClosing();
    void OnCardOverviewClosing();
    void OnCardOverviewShowing();
    void OnTileOverviewOpening(CardID card);
    void OnShopForcedClose();
    void OnLootboxClaimed();
    void OnCardCopyAdded(CardID card);
    void OnTowerBuyPressed();
    void OnInvasionRestarted();
    void OnScreenReady(Ref<InfoPopup> screen);
    void OnFreeGemsClaimed();
    void OnCardLevelledUp(CardType type);
    void OnMilestoneReachedShown(Object& milestoneBox);
    void OnMilestoneClaiming();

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
    // Goes back to free play from a saved lesson that has not started again.
    void DropStaleLesson();
    bool IsScreenOpen() const;
    void RetryNextFrame(Action<> start);
    static void SendGuideEvent(int number);

    Ref<Object> TrashInfo;
    TutorialState state;
    bool isTutorial = false;
    bool isStateDirty = false;
    // Stays set after its flow has ended.
    TutorialStage currentInjectedTutorial = NONE;
    TaskHandle retry;

    LessonPointer pointer{*this};
    FirstSteps firstSteps{*this};
    CardLessons cardLessons{*this};
    InjectedLessons injected{*this};
};

}  // namespace game
