/*
 * Forwards the calls of components to the hub and returns its answers. What BaseGameController
 * declares is called on `hub` directly; what needs GameController's own type goes through the cast
 * in Hub(). Two operations are handed to CallAfter to run later, and two others touch a flag of
 * the hub instead of calling it.
 */
#include "game/base/HubRun.h"

#include "game/base/BaseGameController.h"
#include "game/hub/GameController.h"

namespace game {

// The hub's run as its components reach it: each operation is the hub's own.

namespace {

// The cast is unchecked: the hub must exist and really be a GameController, since with another
// kind of BaseGameController the behaviour is undefined. Operations that the base declares don't
// need it.
GameController& Hub(BaseGameController* hub) {
    return static_cast<GameController&>(*hub);
}

}  // namespace

bool HubRun::IsRunning() const {
    return hub->IsRunning();
}

bool HubRun::IsNotRunning() const {
    return hub->IsNotRunning();
}

bool HubRun::IsGameOver() const {
    return hub->IsGameOver();
}

bool HubRun::IsPaused() const {
    return hub->IsPaused();
}

float HubRun::GameTime() const {
    return hub->GameTime();
}

void HubRun::SetGameTime(float seconds) {
    // GameTimer reads the game time of the current hub, so a jump here moves those timers too:
    // from 100 to 130, they see 30 seconds pass at once.
    hub->SetGameTime(seconds);
}

CohortType HubRun::Cohort() const {
    return hub->Cohort();
}

bool HubRun::IsCohort(std::initializer_list<CohortType> tests) const {
    // The list's array lives only until the caller's expression ends, so the hub may read it
    // during the call but must not keep it.
    return hub->IsCohort(tests);
}

void HubRun::StartGame() {
    hub->StartGame();
}

void HubRun::PauseGame() {
    hub->PauseGame();
}

void HubRun::UnpauseGame() {
    hub->UnpauseGame();
}

void HubRun::GameOver() {
    hub->GameOver();
}

void HubRun::Save() {
    // The names cross over: Save here is the hub's SaveChanges, and SaveAll is the hub's Save.
    // Forwarding by matching name would swap the two.
    hub->SaveChanges();
}

void HubRun::SaveAll() {
    hub->Save();
}

bool HubRun::HasStarted() const {
    return hub->initialized;
}

void HubRun::BlockSaving() {
    // This call only sets the flag; it takes no argument with which a component could lift the
    // block again.
    hub->blockSavegame = true;
}

void HubRun::RescheduleNotifications() {
    hub->RescheduleNotifications();
}

void HubRun::AddRestartListener(GameBehaviour& listener) {
    hub->AddRestartListener(listener);
}

void HubRun::CallNextFrame(const char* method, Action<> action) {
    // The action arrives by value and is moved on, which spares a second copy of what it captured.
    hub->CallNextFrame(method, std::move(action));
}

bool HubRun::IsTutorial() const {
    return hub->IsTutorial();
}

bool HubRun::IsBetweenTutorial(TutorialStage first, TutorialStage last) const {
    return hub->IsBetweenTutorial(first, last);
}

bool HubRun::IsInTutorial(std::initializer_list<TutorialStage> stages) const {
    return hub->IsInTutorial(stages);
}

TutorialStage HubRun::CurrentTutorial() const {
    return Hub(hub).CurrentTutorial();
}

void HubRun::OpenWorldMap() {
    hub->OpenWorldMap();
}

void HubRun::MoveToEventStage() {
    Hub(hub).MoveToEventStage();
}

bool HubRun::GameOnHold() const {
    return hub->GameOnHold();
}

bool HubRun::GameOnHoldOrTutorial() const {
    return hub->GameOnHoldOrTutorial();
}

bool HubRun::IsCoveredByOverlay(const Object& object) const {
    return hub->IsCoveredByOverlay(object);
}

bool HubRun::IsFoldOutOpened() const {
    return Hub(hub).IsFoldOutOpened();
}

bool HubRun::CanPushInfo() const {
    return Hub(hub).CanPushInfo();
}

void HubRun::SetCalculationsDirty(bool dirty) {
    hub->SetCalculationsDirty(dirty);
}

void HubRun::SetStashDirty(bool dirty) {
    hub->SetStashDirty(dirty);
}

void HubRun::SetRouletteDirty(bool dirty) {
    hub->SetRouletteDirty(dirty);
}

void HubRun::AddGachaUpgradedTower(CardID cardID) {
    hub->AddGachaUpgradedTower(cardID);
}

void HubRun::OpenInfoBox() {
    hub->OpenInfoBox();
}

void HubRun::CloseInfoBox() {
    hub->CloseInfoBox();
}

bool HubRun::IsInfoView() const {
    return hub->IsInfoView();
}

void HubRun::StartHaxTime() {
    hub->StartHaxTime();
}

void HubRun::DoubleHaxTime() {
    hub->DoubleHaxTime();
}

void HubRun::UpdateStageID() {
    Hub(hub).UpdateStageID();
}

void HubRun::UpdateStageIDAfter(float seconds) {
    // The hub gets a pointer to its operation, not a result, so the stage is worked out from the
    // state when the delay ends. Naming this private member is possible because HubRun is a friend
    // of GameController.
    Hub(hub).CallAfter(seconds, &GameController::UpdateStageID);
}

bool HubRun::MayShowTutorial() const {
    return hub->MayShowTutorial();
}

float HubRun::HaxTime() const {
    return hub->HaxTime();
}

int HubRun::LevelRoulette() const {
    return Hub(hub).LevelRoulette();
}

int HubRun::CurrentNormalStageNumber() const {
    return Hub(hub).CurrentNormalStageNumber();
}

void HubRun::RestartInvasion() {
    Hub(hub).RestartInvasion();
}

bool HubRun::DidUnlockFirstTower() const {
    return Hub(hub).DidUnlockFirstTower();
}

void HubRun::ResetMergeInfoTimer() {
    Hub(hub).ResetMergeInfoTimer();
}

void HubRun::ShownMergeInfo() {
    Hub(hub).ShownMergeInfo();
}

void HubRun::HandleCollectionUpdatesAfter(float seconds) {
    // With 0.5 the card upgrades are taken up half a second after the call, along with others made
    // in the meantime.
    Hub(hub).CallAfter(seconds, &GameController::HandleCollectionUpdates);
}

void HubRun::OnFreeLootbox(const LootboxDefinition& chest) {
    Hub(hub).OnFreeLootbox(chest);
}

void HubRun::SaveCurrentLanguage(std::string_view language) {
    Hub(hub).SaveCurrentLanguage(language);
}

}  // namespace game
