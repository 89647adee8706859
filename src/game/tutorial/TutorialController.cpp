#include "game/tutorial/TutorialController.h"

#include "game/base/cards/CardState.h"
#include "game/base/identity/CardID.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(TutorialController);

bool TutorialController::LoadTutorialState(ISaveController& saveGame, ISaveController& secureSave,
                                           TutorialState& state) {
    if (secureSave.HasKey(TutorialState::SAVE_TutorialState)) {
        const auto saved = secureSave.GetObject<TutorialState>(TutorialState::SAVE_TutorialState);
        state = saved.value_or(TutorialState{});
        return !saved;
    }
    state = {};
    if (state.ImportOldData(secureSave)) return true;
    if (!state.ImportOldData(saveGame)) {
        state.currentTutorial = BUY;
    } else if (state.hasUnlockedFreeGems) {
        state.currentTutorial = PLAYING6;
        state.completedSwitchTower = state.loadedOldTutorial = true;
    } else if (state.currentTutorial > PLACEMENT2) {
        state.currentTutorial = PLAYING3;
    }
    return true;
}

void TutorialController::LoadTutorialState() {
    if (LoadTutorialState(preferences(), saveGame(), state)) SetDirty();
    Save();
}

void TutorialController::Save() {
    if (std::exchange(isStateDirty, false)) saveGame().SetObject(TutorialState::SAVE_TutorialState, state);
}

TutorialState& TutorialController::EditState() {
    SetDirty();
    return state;
}

void TutorialController::OverrideTutorial(TutorialStage stage) {
    EditState().currentTutorial = stage;
}

void TutorialController::SaveStep(TutorialStage step) {
    OverrideTutorial(step);
    Save();
}

void TutorialController::GetPlayerBackOnTrack() {
    const StageScript& stage = *controllers->stageActive;
    const bool pastFirstInvasion = controllers->stageActive->Invasion() >= 1;
    if (!state.completedFirstSteps && (pastFirstInvasion || (!stage.IsEventStage() && stage.StageNumber() >= 2)))
        EditState().completedFirstSteps = true;
    if (state.completedFirstSteps && CurrentTutorial() <= NEWMERGE7)
        OverrideTutorial(pastFirstInvasion ? PLAYING3 : PLAYING2);
    if (state.completedDotTutorial && CurrentTutorial() < PLAYING4) {
        state.completedFirstSteps = true;
        OverrideTutorial(PLAYING4);
    }
}

void TutorialController::LoadTutorial() {
    const bool leftSwitchLesson = IsBetweenTutorial(SWITCHTOWER1, SWITCHTOWER4);
    GetPlayerBackOnTrack();
    if (CurrentTutorial() > PLAYING4 || state.completedDotTutorial || state.completedSwitchTower ||
        state.completededSTCUpgrade)
        BottomBar().EnableCardCollection();
    if (IsInjected()) TutorialToPrevious();

    if (!state.hasUnlockedFreeGems && !IsFirstStage()) {
        SetUnlockedFreeGems();
        BottomBar().EnableCardCollection();
    }
    if (!state.hasUnlockedFreeGems && controllers->playerController->WaveOneBased() >= gameSettings().waveUnlockShop) {
        controllers->infoBox->PushFirstGems();
        SendGuideEvent(19);
    } else {
        Resume();
    }
    DropStaleLesson();
    ResumeSwitchTower(leftSwitchLesson);
    // The copies that made the workshop upgradable may have come just before the game was left, with the lesson
    // still waiting for a screen; no copy to come would bring it back.
    const auto workshop = controllers->cardController->GetCardState(CardID::C_TowerSTC);
    if (workshop && workshop->CanLevelUp()) StartSTCUpgrade1();
}

// Left in place, its step would go on barring the shop, the collection's exit or dragging, with no hand to follow.
void TutorialController::DropStaleLesson() {
    if (isTutorial || !IsInLesson()) return;
    if (CurrentTutorial() < BUYLOOTBOX1)
        OverrideTutorial(PLAYING5);
    else
        OverrideTutorial(CurrentTutorial() < PLAYING8 ? PLAYING6 : PLAYING8);
}

void TutorialController::Resume() {
    if (IsBetweenTutorial(BUY, NEWMERGE7)) {
        // The stage puts its towers back in the next frame. Until then nothing may move or open.
        isTutorial = true;
        return RetryNextFrame({this, &TutorialController::ResumeOpening});
    }
    if (IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE3)) return StartRouletteUpgrade1();
    if (IsBetweenTutorial(ARMORBREAKING_SWITCH1, ARMORBREAKING_SWITCH5)) {
        DropStaleLesson();
        return CheckABSwitch();
    }
    if (IsBetweenTutorial(AA_TOWER_SWITCH1, AA_TOWER_SWITCH5)) {
        DropStaleLesson();
        return CheckAASwitch();
    }
    switch (CurrentTutorial()) {
        case PLACEMENT2: return RetryNextFrame({this, &TutorialController::ResumePlacement2});
        case PLACEMENT3: state.completedDotTutorial = true; return SaveStep(PLAYING4);
        case ROULETTEUPGRADE4: return OverrideTutorial(PLAYING5);
        case BUYLOOTBOX1:
        case BUYLOOTBOX2: return StartBuyLootbox1();
        case OPENINGLOOTBOX1:
        case BUYLOOTBOX3:
        case WORLDMAP_Deprecated: return OverrideTutorial(PLAYING6);
        case ARMORBREAKING_SWITCH6: return CompleteSwitch(kArmorBreaking);
        case AA_TOWER_SWITCH6: return CompleteSwitch(kAntiAir);
        default: return;
    }
}

TutorialController::TutorialStep* TutorialController::FindStep(TutorialStage stage) const {
    const auto entry = std::find_if(tutorialSteps.begin(), tutorialSteps.end(),
                                    [stage](const auto& step) { return step->stage == stage; });
    return entry == tutorialSteps.end() ? nullptr : entry->get();
}

void TutorialController::StartTutorial(TutorialStage newStage, bool stage1Exclusive) {
    TutorialStep* const step = FindStep(newStage);
    if (!step || (stage1Exclusive && !IsFirstStage())) return;
    OverrideTutorial(newStage);
    step->Start(*this);
}

void TutorialController::EndTutorial(TutorialStage tutorialStage) {
    if (TutorialStep* const step = FindStep(tutorialStage); step && At(tutorialStage)) step->End(*this);
}

bool TutorialController::IsFirstStage() const {
    return controllers->stageActive->IsFirstStage();
}

bool TutorialController::IsBetweenTutorial(TutorialStage first, TutorialStage last) const {
    return first <= CurrentTutorial() && CurrentTutorial() <= last;
}

bool TutorialController::IsInTutorial(std::initializer_list<TutorialStage> check) const {
    return std::find(check.begin(), check.end(), CurrentTutorial()) != check.end();
}

bool TutorialController::IsInLesson() const {
    return IsInjected() || isCollectionOpening || IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE4) ||
           IsBetweenTutorial(BUYLOOTBOX1, BUYLOOTBOX3) ||
           IsBetweenTutorial(ARMORBREAKING_SWITCH1, ARMORBREAKING_SWITCH6) ||
           IsBetweenTutorial(AA_TOWER_SWITCH1, AA_TOWER_SWITCH6);
}

bool TutorialController::IsPointingToCollection() const {
    return IsInTutorial({ROULETTEUPGRADE1, ARMORBREAKING_SWITCH2, AA_TOWER_SWITCH2, STCUPGRADE2, SWITCHTOWER2});
}

bool TutorialController::BlockCollectionClose() const {
    return isCollectionOpening ||
           IsInTutorial({ROULETTEUPGRADE2, STCUPGRADE3, SWITCHTOWER3, ARMORBREAKING_SWITCH3, AA_TOWER_SWITCH3});
}

bool TutorialController::BlockQuitDialog() const {
    return IsInOverlayTutorial() || IsPointingToCollection() || IsPointingToShop() ||
           IsBetweenTutorial(STCUPGRADE1, STCUPGRADE4);
}

bool TutorialController::CanUpgradeRoulette() const {
    const auto card = controllers->cardController->GetCardState(CardID::C_Roulette);
    return card && card->CanLevelUp(0) && card->Level() == 0;
}

Ref<FirstStageScript> TutorialController::FirstStage() const {
    return controllers->stageActive.As<FirstStageScript>();
}

BottomGUIController& TutorialController::BottomBar() const {
    return *controllers->inGameMenu->bottomGUI;
}

UI_Tutorial& TutorialController::Overlay() const {
    return *controllers->uiController->tutorial;
}

CollectionUIController& TutorialController::Collection() const {
    return *controllers->infoBox->collectionUI();
}

bool TutorialController::IsScreenOpen() const {
    return controllers->infoBox->infoStack != nullptr;
}

void TutorialController::PointBottomBarAt(Object* button) {
    BottomBar().SetTutorialTarget(button);
    BottomBar().tutorialFocus->ShowFocus();
    BottomBar().tutorialHand->Show();
}

void TutorialController::StopPointingBottomBar() {
    BottomBar().RemoveTutorialTarget();
    BottomBar().tutorialFocus->HideFocus();
    BottomBar().tutorialHand->Hide();
}

bool TutorialController::PointAtShopExit() {
    const UI_Shop& shop = *controllers->infoBox->shopUI();
    if (!shop.IsRequestedOrVisible() || shop.IsClosing()) return false;
    Overlay().BeginFocusCircle(shop.exitButtonTarget(), kFocusSize, true);
    return true;
}

void TutorialController::RetryNextFrame(Action<> start) {
    const auto wait = [](Action<> action) -> Task {
        co_await NextFrame{};
        action();
    };
    retry.Stop();
    retry = StartTask(wait(std::move(start)));
}

void TutorialController::SendGuideEvent(int number) {
    Analytics::LogGuide(fmt::format("guide{}", number));
}

}  // namespace game
