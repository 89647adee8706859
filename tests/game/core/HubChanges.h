/*
 * Reads the stored save back as a table of entries, compares two such tables, and offers a list of
 * named edits to run on the live game. A test takes a snapshot with StoredEntries, runs one edit
 * and a save, takes another snapshot, and lets Differences name the keys that moved. The edits
 * reach the current hub and the current AppController, so the game must be launched first. They
 * also build on one another: the entry that uses up the event boosts needs the record that the
 * entry before it creates.
 */
#pragma once

#include "engine/storage/Preferences.h"
#include "game/base/identity/CardID.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/core/HubFixture.h"
#include "game/economy/currency/AddCardCurrencyResult.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/MediumCurrencySource.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/offers/Purchaser.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/persistence/CustomSaveHandler.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/tournament/TournamentController.h"

// The hub's records as the save holds them, and a change of each part as play makes it.
namespace game {

// Every entry of the save as the preferences hold it, which is what reaches the file.
inline CustomSaveHandler::Entries StoredEntries() {
    const auto settings = Content::LoadAsset<SaveSettings>("settings/save");
    CustomSaveHandler::Entries entries;
    // Decodes the text held in the preferences, not the live records, so a change that has not
    // been saved yet does not show up here.
    SerializationExtensions::DeserializeFromBase64(Engine::Current().GetPreferences().GetString(settings->SaveStats),
                                                   ValueOf(entries), settings->GetLayers());
    return entries;
}

// The keys whose entries differ, or that only one of them holds.
inline std::vector<std::string> Differences(const CustomSaveHandler::Entries& one,
                                            const CustomSaveHandler::Entries& other) {
    std::vector<std::string> keys;
    // Finds the keys that are missing from the other side or hold another text there. With {a:1,
    // b:2} against {b:3, c:4} this pass gives a and b.
    for (const auto& [key, text] : one)
        if (const std::string* found = other.Find(key); !found || *found != text) keys.push_back(key);
    // Adds only the keys that the first pass could not see, c in that example. Comparing texts
    // again here would list b twice.
    for (const auto& [key, text] : other)
        if (!one.Find(key)) keys.push_back(key);
    return keys;
}

// The purchaser hangs on the AppController and not on the hub, which is why the two event boost
// changes ignore their argument.
inline Purchaser& Purchases() {
    return *PartsOf(*AppController::Instance()).purchaser;
}

inline BaseRewardTrack& MoneyVideos(BaseGameController& hub) {
    return *PartsOf(hub).adRewards->GetReward(AdPlacement::MoneyStart);
}

// A change of each part that the save of the changes asks only when the part marks it, as play makes them.
struct PartChange {
    // Shown in failure messages and also compared by a test that skips one entry, so a renamed
    // part must be renamed there too.
    const char* part;
    // Gets the hub at each call, so the static list holds no pointer to a hub that a relaunch
    // replaces.
    std::function<void(BaseGameController&)> change;
};

inline const std::vector<PartChange>& PartChanges() {
    static const std::vector<PartChange> changes = {
        {"tournament", [](BaseGameController& hub) { PartsOf(hub).tournament->AddRun(); }},
        {"tutorial",
         [](BaseGameController& hub) { PartsOf(hub).tutorialController->EditState().completedSwitchTower = true; }},
        {"player", [](BaseGameController& hub) { PartsOf(hub).playerController->SetName("Changed"); }},
        {"crystals",
         [](BaseGameController& hub) {
             PartsOf(hub).mediumCurrency->GainCurrency(BigValue(7), MediumCurrencySource::Lootbox);
         }},
        {"gems",
         [](BaseGameController& hub) {
             PartsOf(hub).premium->GainPremiumCurrency(5, ResourceItemType::Lootbox, "Test");
         }},
        {"collection",
         [](BaseGameController& hub) {
             // The list passed on is a view of this one local drop, with a length of 1.
             const DropResult drop{CardID::R_TowerSTC, {}};
             PartsOf(hub).cardController->AddCards({&drop, 1});
         }},
        {"active slots",
         [](BaseGameController& hub) {
             PartsOf(hub).cardController->SetActiveCard(
                 PartsOf(hub).cardController->GetAvailableTowerCardSetup(CardID::R_TowerSTC));
         }},
        {"achievements", [](BaseGameController& hub) { PartsOf(hub).achievements->SetCountBossesDefeated(3); }},
        {"offers", [](BaseGameController& hub) { PartsOf(hub).offerController->SetOfferTrigger(4); }},
        {"reimbursement", [](BaseGameController& hub) { PartsOf(hub).reimbursement->SetReimburseTowerLoss(true); }},
        {"bought event boosts", [](BaseGameController&) { Purchases().ConsumableEventStatsHandler().spawnSpeed = 2; }},
        // Used up, the record goes from the save.
        {"used event boosts",
         [](BaseGameController&) {
             // Dereferenced without a check, so "bought event boosts" must have run before.
             Purchaser::IAPEventStats& bought = *Purchases().ConsumableEventStats();
             bought.spawnSpeed = 0;
             // The field is written directly, so the record has to be marked by hand for a save of
             // the changes to pick it up.
             bought.save_dirty = true;
         }},
        {"video track", [](BaseGameController& hub) { MoneyVideos(hub).HandleRewardsFor(AdPlacement::MoneyStart); }},
    };
    return changes;
}

}  // namespace game
