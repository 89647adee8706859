#include "game/tutorial/TutorialController.h"

#include "game/base/identity/CardID.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(TutorialController);

bool TutorialController::LoadTutorialState(ISaveController& saveGame, ISaveController& secureSave,
                                           TutorialState& state) {
    if (secureSave.HasKey(TutorialState::kSaveKey)) {
        const auto saved = secureSave.GetObject<TutorialState>(TutorialState::kSaveKey);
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
    if (std::exchange(isStateDirty, false)) saveGame().SetObject(TutorialState::kSaveKey, state);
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
        pointer.BottomBar().EnableCardCollection();
    if (IsInjected()) TutorialToPrevious();

    if (!state.hasUnlockedFreeGems && !IsFirstStage()) {
        SetUnlockedFreeGems();
        pointer.BottomBar().EnableCardCollection();
    }
    if (!state.hasUnlockedFreeGems && controllers->playerController->WaveOneBased() >= gameSettings().waveUnlockShop) {
        controllers->infoBox->PushFirstGems();
        SendGuideEvent(19);
    } else {
        Resume();
    }
    DropStaleLesson();
    injected.ResumeSwitchTower(leftSwitchLesson);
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
        return RetryNextFrame({this, [this] { firstSteps.ResumeOpening(); }});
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
        case PLACEMENT2: return RetryNextFrame({this, [this] { firstSteps.ResumePlacement2(); }});
        case PLACEMENT3: state.completedDotTutorial = true; return SaveStep(PLAYING4);
        case ROULETTEUPGRADE4: return OverrideTutorial(PLAYING5);
        case BUYLOOTBOX1:
        case BUYLOOTBOX2: return StartBuyLootbox1();
        case OPENINGLOOTBOX1:
        case BUYLOOTBOX3:
        case WORLDMAP_Deprecated: return OverrideTutorial(PLAYING6);
        case ARMORBREAKING_SWITCH6: return cardLessons.CompleteABSwitch();
        case AA_TOWER_SWITCH6: return cardLessons.CompleteAASwitch();
        default: return;
    }
}

bool TutorialController::TutorialInjectStep(TutorialStage step) {
    if (IsInjected()) return false;
    state.prevTutorial = CurrentTutorial();
    currentInjectedTutorial = step;
    OverrideTutorial(step);
    return true;
}

void TutorialController::TutorialToPrevious() {
    if (state.prevTutorial != NONE) OverrideTutorial(std::exchange(state.prevTutorial, NONE));
}

bool TutorialController::ShowInjected(TutorialStage step) {
    if (IsInLesson() || !TutorialInjectStep(step)) return false;
    isTutorial = true;
    return true;
}

bool TutorialController::LeaveInjected(TutorialStage step) {
    if (!At(step)) return false;
    isTutorial = false;
    TutorialToPrevious();
    return true;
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
    return IsInjected() || pointer.IsCollectionOpening() || IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE4) ||
           IsBetweenTutorial(BUYLOOTBOX1, BUYLOOTBOX3) ||
           IsBetweenTutorial(ARMORBREAKING_SWITCH1, ARMORBREAKING_SWITCH6) ||
           IsBetweenTutorial(AA_TOWER_SWITCH1, AA_TOWER_SWITCH6);
}

bool TutorialController::IsPointingToCollection() const {
    return IsInTutorial({ROULETTEUPGRADE1, ARMORBREAKING_SWITCH2, AA_TOWER_SWITCH2, STCUPGRADE2, SWITCHTOWER2});
}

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
