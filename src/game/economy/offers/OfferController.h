#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/PackOfferAvailability.h"
#include "game/base/persistence/SaveMarks.h"
#include "game/base/values/CountdownText.h"
#include "game/base/values/TimeFormatter.h"
#include "game/economy/offers/OfferState.h"

namespace game {

struct IAPOfferPackData;

// Runs the ladder of time-limited packs: first the starter pack, then packs of growing size, at most
// one for each new island. Screens only read it; the Purchaser reports what was bought.
class OfferController : public GameBehaviour {
public:
    HUB_PARTS(stageActive, stageController, tournament, worldSetup, clock, purchases, save, infoBox, gameSettings,
              tutorial);
    void OnInitialize() override { LoadState(); }
    void HandleUpdate() override;
    void Save(ISaveController& store);
    void Save() { Save(*controllers->save); }
    void SaveState(bool force);
    // The record, once loaded, is only ever replaced in place, so its flag stays where it is.
    void AddSaveMarks(SaveMarks& into) const {
        if (state) into.push_back(&state->save_dirtyState);
    }

    // This visit's offer check has run.
    bool IsInitialized() const { return state && checkedOfferState; }
    bool IsOfferActive() const { return isOfferActive; }
    bool IsStarterPackAvailable() const;
    bool ShouldEventOfferDeactivate() const;
    IAP_OfferID CurrentOffer() const { return state ? state->ActiveOffer() : IAP_OfferID::None; }
    const IAPOfferPackData* CurrentOfferData() const;
    PackOfferAvailability GetOfferState(IAP_OfferID offer);
    std::string GetRemainingOfferTimer() const;

    int NextOfferTrigger() const { return state ? state->nextOfferTrigger : 0; }
    void SetOfferTrigger(int stage);
    void CheckOfferState();
    void BoughtOffer(bool boughtStarterPack);

    void TimeOutNow();
    void RestartFromStartingPack();
    void ShowAlternativeOffer();

    DateTime offerEnd;
    PackOfferAvailability currentAvailability = PackOfferAvailability::NotYet;

private:
    void LoadState();
    Task UpdateStartingOffer();
    Task CheckOfferStateWhenReady();
    bool IsShopReady() const;
    void CheckOnEventStage();
    void CheckOnIsland();
    void HandleStarterPackStart();
    IAP_OfferID SetNextOffer(bool canUpgradeCategory);
    void WaitForNewIsland();
    void StartOffer();
    void ContinueOffer();
    void CalculateOfferEnd();

    std::optional<OfferState> state;
    // The stage is set up before the record is read; a trigger that it sets waits here.
    int heldTrigger = 0;
    bool isOfferActive = false;
    bool checkedOfferState = false;
    bool hasStepped = false;
    // Read by the pack's button and screen every frame.
    mutable CountdownText remainingText;
};

}  // namespace game
