#include "game/persistence/OldSaveGameUpgrade.h"

#include "game/base/DevLog.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/persistence/format/Base64.h"
#include "game/base/persistence/format/SerializationExtensions.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/events/EventStageBossAutoSpawn.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferState.h"

namespace game {

namespace {

template <class State>
void UpgradeStages(const std::vector<std::string>& stageIDs, ISaveController& saveGame) {
    for (const std::string& id : stageIDs) {
        std::optional<State> state = saveGame.GetObject<State>(id);
        if (!state) continue;
        state->dynamicHealth = {};
        saveGame.SetObject(id, *state);
    }
}

// The minimum date when the offer never started.
DateTime LoadOfferTime(const ISaveController& saveGame) {
    const std::string text = saveGame.GetString(PremiumCurrencyController::SAVE_PremiumCurrency);
    if (text.empty() || !Base64::Decode(text)) {
        DevLog::LogError(nullptr, "[Save Upgrade] issue with loading StarterPack\n{0}",
                         "the gems have no readable record");
        return {};
    }
    const std::optional<XmlDocument> record = SerializationExtensions::XMLFromBase64(text);
    return record ? record->GetDateTime("starterPackOfferStarted").value_or(DateTime()) : DateTime();
}

void SaveOfferTime(ISaveController& saveGame, DateTime started) {
    OfferState state = saveGame.GetObject<OfferState>(OfferState::SAVE_OfferState).value_or(OfferState{});
    if (state.currentOffer != IAP_OfferID::None) return;
    state.eventOffer = IAP_OfferID::StarterPack;
    state.offerStarted = started;
    state.startedOffer = true;
    saveGame.SetObject(OfferState::SAVE_OfferState, state);
}

}  // namespace

void OldSaveGameUpgrade::Upgrade_1_12_0(const StageController& stages, ISaveController& saveGame) {
    UpgradeStages<StageState>(stages.StageIDs(false), saveGame);
    UpgradeStages<EventStageBossAutoSpawn::BossAutoSpawnState>(stages.StageIDs(true), saveGame);
    if (const DateTime started = LoadOfferTime(saveGame); started > DateTime::Min()) SaveOfferTime(saveGame, started);
}

}  // namespace game
