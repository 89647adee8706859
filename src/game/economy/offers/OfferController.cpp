/*
 * Runs the timed pack offers: the starter pack, the ladder from SmallA to HugeB, and the
 * tournament's event offer. LoadState fetches or creates the saved record, then a task waits for
 * the store and a first frame step before it continues or starts an offer for the current stage.
 * HandleUpdate re-evaluates the active offer on each step and sets isOfferActive from it. The end
 * time is derived from the saved start and the pack's hours, and changes to the record set
 * save_dirtyState so that Save writes them.
 */
#include "game/economy/offers/OfferController.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/values/TimeFormatter.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/events/EventStageBossAutoSpawn.h"
#include "game/economy/offers/IAPSettings.h"
#include "game/economy/offers/Purchaser.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/WorldMapSetup.h"
#include "game/world/tournament/TournamentController.h"

namespace game {

REGISTER(OfferController);

using enum IAP_OfferID;
using enum PackOfferAvailability;

namespace {

bool OwnsStarterPack(const PurchaseService& purchases) {
    return purchases->boughtStarterPack;
}

}  // namespace

void OfferController::LoadState() {
    controllers->purchases->ConnectStore(*controllers->gameSettings->iapSettings);
    state = controllers->save->GetObject<OfferState>(OfferState::SAVE_OfferState);
    const bool isNew = !state;
    if (isNew) state.emplace().save_dirtyState = true;
    // A trigger set before loading was held back and is applied now, unless the record already has
    // one; 0 means none.
    if (heldTrigger != 0 && state->nextOfferTrigger == 0) SetOfferTrigger(heldTrigger);
    if (!isNew) return CheckOfferState();
    // A new record first has to take over a starter pack that the player already owns, which is
    // known only once the store is ready.
    StartTask(UpdateStartingOffer());
}

void OfferController::Save(ISaveController& store) {
    // The exchange clears the flag as it is read, so an unchanged record is not written again.
    if (state && std::exchange(state->save_dirtyState, false)) store.SetObject(OfferState::SAVE_OfferState, *state);
}

void OfferController::SaveState(bool force) {
    if (force) state.value().save_dirtyState = true;
    Save();
}

const IAPOfferPackData* OfferController::CurrentOfferData() const {
    return controllers->gameSettings->iapSettings->GetOfferData(CurrentOffer());
}

bool OfferController::IsStarterPackAvailable() const {
    return state && CurrentOffer() == None && controllers->tutorial->CanOfferStarterPack() &&
           !OwnsStarterPack(controllers->purchases);
}

bool OfferController::ShouldEventOfferDeactivate() const {
    if (IsNotRunning()) return false;
    const PackOfferAvailability event = controllers->tournament->OfferState();
    return event == TimedOut || event == Purchased;
}

PackOfferAvailability OfferController::GetOfferState(IAP_OfferID offer) {
    if (!state || !state->startedOffer) return NotYet;
    const IAP_OfferID active = CurrentOffer();
    // This comes before the requested offer is considered, so once the active offer is bought the
    // answer is Purchased whichever offer is asked about.
    if (active != None && active == state->lastBoughtOffer) return Purchased;

    // Min stands for an end that has not been worked out yet.
    if (offerEnd == DateTime::Min()) CalculateOfferEnd();
    const bool hasEnded = controllers->clock.Now() > offerEnd;
    if (offer == Event_AutoSpawn) {
        TournamentController& tournament = *controllers->tournament;
        if (!tournament.IsTournamentActive()) return TimedOut;
        if (hasEnded) tournament.SetOfferState(TimedOut);
        return tournament.OfferState();
    }
    // Ladder order decides for offers that are not active: with LargeA active, SmallB counts as
    // Purchased and HugeA as NotYet.
    if (offer != active) return offer < active ? Purchased : NotYet;
    return hasEnded ? TimedOut : Available;
}

std::string OfferController::GetRemainingOfferTimer() const {
    return remainingText.Of(static_cast<float>((offerEnd - controllers->clock.Now()).TotalSeconds()));
}

void OfferController::HandleUpdate() {
    if (!state) return;
    // This runs before the active offer is read, so a starter pack begun here is judged in the
    // same step.
    HandleStarterPackStart();

    const IAP_OfferID active = CurrentOffer();
    currentAvailability = GetOfferState(active);
    hasStepped = true;
    if (active != Completed && active != Event_AutoSpawn)
        isOfferActive = currentAvailability == Available;
    else if (ShouldEventOfferDeactivate())
        isOfferActive = false;
}

void OfferController::HandleStarterPackStart() {
    if (!IsStarterPackAvailable()) return;
    const Ref<InfoPopup> screen = controllers->infoBox->ResourcedUI().GetInstance(LazyScreens::Offers);
    if (!screen || screen->IsClosing() || screen->WaitForConditions()) return;

    state->SetActiveOffer(StarterPack);
    StartOffer();
    screen->RequestPage();
}

// The check reads what the frame step found, so it has to wait for one.
bool OfferController::IsShopReady() const {
    return hasStepped && controllers->purchases->IsStoreReady();
}

Task OfferController::UpdateStartingOffer() {
    while (!IsShopReady()) co_await NextFrame{};
    if (OwnsStarterPack(controllers->purchases)) BoughtOffer(true);
    CheckOfferState();
}

void OfferController::CheckOfferState() {
    StartTask(CheckOfferStateWhenReady());
}

Task OfferController::CheckOfferStateWhenReady() {
    while (!IsShopReady()) co_await NextFrame{};

    // A timed-out offer counts here like an owned starter pack. Until one of these holds, this
    // check starts no ladder or event offer.
    const bool isPastStarterPack = OwnsStarterPack(controllers->purchases) || currentAvailability == TimedOut ||
                                   state->currentOffer != None || state->eventOffer == Event_AutoSpawn;
    if (state->startedOffer) CalculateOfferEnd();

    const StageScript& stage = *controllers->stageActive;
    if (stage.IsFirstStage()) {
        if (state->startedOffer) ContinueOffer();
    } else if (isPastStarterPack) {
        stage.IsEventStage() ? CheckOnEventStage() : CheckOnIsland();
    }
    checkedOfferState = true;
}

void OfferController::CheckOnEventStage() {
    if (IsOnSale(GetOfferState(CurrentOffer()))) {
        // The frame step only ever ends the event offer; it does not bring it back for a new visit.
        isOfferActive = true;
        return ContinueOffer();
    }
    if (!controllers->stageActive->IsTypeOf<EventStageBossAutoSpawn>()) return;
    state->SetActiveOffer(Event_AutoSpawn);
    StartOffer();
}

void OfferController::CheckOnIsland() {
    // Order ids are turned into island numbers by adding one: id 2 is island 3, which is due when
    // the trigger is 3 or less.
    const int island = controllers->worldSetup->GetOrderIDByStage(controllers->stageActive->StageName()) + 1;
    const bool isDue = island >= state->nextOfferTrigger;
    if (IsOnSale(GetOfferState(CurrentOffer()))) {
        ContinueOffer();
        // The running offer is kept, and its successor is put off until a further island is
        // visited.
        if (isDue) WaitForNewIsland();
    } else if (isDue) {
        // With no successor, the last offer runs again.
        SetNextOffer(true);
        StartOffer();
    }
}

IAP_OfferID OfferController::SetNextOffer(bool canUpgradeCategory) {
    const IAP_OfferID next = state.value().DetermineNextOffer(canUpgradeCategory);
    if (next == None) return None;
    WaitForNewIsland();
    state->SetActiveOffer(next);
    return next;
}

void OfferController::WaitForNewIsland() {
    SetOfferTrigger(controllers->stageController->StagesVisited() + 1);
}

// Without a record the stage is parked in heldTrigger for LoadState; with one, heldTrigger is
// cleared so that it cannot be applied later.
void OfferController::SetOfferTrigger(int stage) {
    heldTrigger = state ? 0 : stage;
    if (!state) return;
    state->nextOfferTrigger = stage;
    state->save_dirtyState = true;
}

// Stamps a fresh start time, whereas ContinueOffer alone keeps the old one, so a resumed offer
// does not regain its full hours. Both do nothing when the active offer has no pack data.
void OfferController::StartOffer() {
    if (!CurrentOfferData()) return;
    state->offerStarted = controllers->clock.Now();
    isOfferActive = true;
    ContinueOffer();
}

void OfferController::ContinueOffer() {
    if (!CurrentOfferData()) return;
    state->startedOffer = true;
    state->save_dirtyState = true;
    CalculateOfferEnd();
}

void OfferController::CalculateOfferEnd() {
    // A pack of 24 hours started at 10:00 ends at 10:00 the next day. Without pack data the
    // previous end stays.
    if (const IAPOfferPackData* data = CurrentOfferData()) offerEnd = state->offerStarted.AddHours(data->hours);
}

void OfferController::BoughtOffer(bool boughtStarterPack) {
    isOfferActive = false;
    // Values above HugeB are not ladder rungs. Such a purchase is recorded with the tournament and
    // returns early, leaving lastBoughtOffer and the island trigger alone.
    if (CurrentOffer() > HugeB && !boughtStarterPack) {
        state.value().SetActiveOffer(None);
        controllers->tournament->SetOfferState(Purchased);
        return;
    }
    if (boughtStarterPack) {
        // The starter pack stands in for the ladder's first rung.
        state.value().SetActiveOffer(None);
        state->SetActiveOffer(SmallA);
    }
    // GetOfferState compares this with the active offer to report Purchased. WaitForNewIsland
    // below also marks the record for saving.
    state.value().lastBoughtOffer = CurrentOffer();
    currentAvailability = Purchased;
    WaitForNewIsland();
}

void OfferController::TimeOutNow() {
    // The old start serves as an end already reached. The start is then moved back by the pack's
    // hours, so a later recalculation gives the present moment, not a new future end.
    offerEnd = state.value().offerStarted;
    if (const IAPOfferPackData* data = CurrentOfferData())
        state->offerStarted = controllers->clock.Now().AddHours(-data->hours);
    state->save_dirtyState = true;
}

void OfferController::RestartFromStartingPack() {
    // Replacing the whole record also drops the last purchase and the island trigger.
    state = OfferState{};
    state->SetActiveOffer(StarterPack);
    StartOffer();
}

void OfferController::ShowAlternativeOffer() {
    // Unlike CheckOnIsland, this does not rerun the current offer when there is no successor.
    if (SetNextOffer(false) != None) StartOffer();
}

}  // namespace game
