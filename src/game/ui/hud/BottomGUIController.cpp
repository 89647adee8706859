/*
 * Runs the bar at the bottom of the battle. At start it passes itself to its buttons, and in each
 * running frame it refreshes the shop and leaderboard buttons and moves the tutorial's pointers to
 * their target. Each Open method ignores the press while the bar is not running, then either
 * refuses it with a reason or asks InfoScript for a screen.
 */
#include "game/ui/hud/BottomGUIController.h"

#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/cards/screens/CollectionButtonUIController.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/shop/UI_ShopButton.h"
#include "game/hub/GameController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/ui/hud/ClickEvent.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/hud/RefusedPress.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/screens/LeaderboardButton.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(BottomGUIController);

namespace {

// Names the line that all three buttons show when a lesson holds them back.
constexpr std::string_view kLessonFirst = "refusedLesson";

}  // namespace

void BottomGUIController::OnInitialize() {
    collectionButton->Hide();
    shopButton->Initialize(*this);
    collectionButton->Initialize(*this);
    bonusUI->Initialize(*this);
    for (const Ref<RefusedPress>& socket : GetObject().GetComponentsInChildren<RefusedPress>())
        socket->Initialize(*this);
    // Any saved value other than 1 leaves the button hidden. This only applies the saved flag and
    // does not write it back.
    SetCanUseCollection(controllers->save->GetInt(SAVE_CanUseCollection) == 1);
    leaderboardButton->Initialize(*this);
    leaderboardButton->SetActive(controllers->run.IsCohort({CohortType::StageTournament}));
}

void BottomGUIController::OnUpdate() {
    if (IsNotRunning()) return;
    // The first stage shows the shop only once the tutorial has unlocked free gems; other stages
    // show it regardless.
    shopButton->SetActive(!controllers->stageActive->IsFirstStage() || controllers->tutorial->HasUnlockedFreeGems());
    FollowTutorialTarget();
    leaderboardButton->HandleUpdate();
}

void BottomGUIController::SetTutorialTarget(Object* target) {
    tutorialTarget = target;
    // Moves the pointers at once instead of waiting for the next OnUpdate, which does nothing
    // while the bar is not running.
    FollowTutorialTarget();
}

void BottomGUIController::FollowTutorialTarget() {
    // Without a target the focus and the hand stay where they were last put; they are not hidden
    // here.
    if (!tutorialTarget) return;
    tutorialFocus->GetObject().SetPosition(tutorialTarget->Position());
    tutorialHand->SetPosition(tutorialTarget->Position());
}

void BottomGUIController::SetCanUseCollection(bool value) {
    canUseCollection = value;
    collectionButton->SetActive(value);
}

void BottomGUIController::EnableCardCollection() {
    // Once unlocked, further calls return here and do not write the save again.
    if (canUseCollection) return;
    SetCanUseCollection(true);
    controllers->save->SetInt(SAVE_CanUseCollection, 1);
}

void BottomGUIController::OpenPremiumCurrencyShop() {
    if (IsNotRunning()) return;
    // Logged before the lesson check, so refused presses are counted as well.
    LogClickEvent("Shop_click");
    if (controllers->tutorial->BlockShopOpening()) return RefusePress(shopButton->GetObject(), kLessonFirst);
    onShopOpening.Invoke();
    controllers->infoBox->PushPremiumCurrencyShop();
}

void BottomGUIController::OpenCardCollection() {
    if (IsNotRunning()) return;
    LogClickEvent("Card_click");
    if (controllers->tutorial->IsBetweenTutorial(TutorialStage::TOWERBOOST1, TutorialStage::TOWERBOOST3))
        return RefusePress(collectionButton->GetObject(), kLessonFirst);
    onCollectionOpening.Invoke();
    controllers->infoBox->PushCollection();
}

// The reasons are checked in order and the first that applies is the one the player reads: a
// lesson, an event that has not started, then something already on screen.
void BottomGUIController::OpenLeaderboard() {
    if (IsNotRunning()) return;
    InfoScript& screens = *controllers->infoBox;
    Object& button = leaderboardButton->GetObject();
    if (controllers->tutorial->IsTutorial()) return RefusePress(button, kLessonFirst);
    if (controllers->tournament->CurrentTournamentState() == TournamentController::ActivityState::NotStarted)
        return RefusePress(button, "refusedEventNotStarted");
    if (screens.IsShowingInfoPage()) {
        // With no screen stack, nothing visible and no info view, what is showing counts as a wave
        // announcement, so the line is "refusedWaveAnnounced".
        const bool pageOpen = screens.infoStack || screens.IsVisible() || controllers->run.IsInfoView();
        return RefusePress(button, pageOpen ? "refusedScreenOpen" : "refusedWaveAnnounced");
    }
    if (controllers->stageActive->IsEventStage())
        screens.PushLeaderboard();
    else
        screens.PushEventAnnouncement();
}

}  // namespace game
