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
#include "game/hub/GameController.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/persistence/CustomSaveHandler.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/tournament/TournamentController.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::Not;
using HubSaving = HubFixture;

// Every entry of the save as the preferences hold it, which is what reaches the file.
CustomSaveHandler::Entries StoredEntries() {
    const auto settings = Content::LoadAsset<SaveSettings>("settings/save");
    CustomSaveHandler::Entries entries;
    SerializationExtensions::DeserializeFromBase64(Engine::Current().GetPreferences().GetString(settings->SaveStats),
                                                   ValueOf(entries), settings->GetLayers());
    return entries;
}

// The keys whose entries differ, or that only one of them holds.
std::vector<std::string> Differences(const CustomSaveHandler::Entries& one, const CustomSaveHandler::Entries& other) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : one)
        if (const std::string* found = other.Find(key); !found || *found != text) keys.push_back(key);
    for (const auto& [key, text] : other)
        if (!one.Find(key)) keys.push_back(key);
    return keys;
}

Purchaser& Purchases() {
    return *PartsOf(*AppController::Instance()).purchaser;
}

BaseRewardTrack& MoneyVideos(BaseGameController& hub) {
    return *PartsOf(hub).adRewards->GetReward(AdPlacement::MoneyStart);
}

// A change of each part that the save of the changes asks only when the part marks it, as play makes them.
struct PartChange {
    const char* part;
    std::function<void(BaseGameController&)> change;
};

const std::vector<PartChange>& PartChanges() {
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
             Purchaser::IAPEventStats& bought = *Purchases().ConsumableEventStats();
             bought.spawnSpeed = 0;
             bought.save_dirty = true;
         }},
        {"video track", [](BaseGameController& hub) { MoneyVideos(hub).HandleRewardsFor(AdPlacement::MoneyStart); }},
    };
    return changes;
}

TEST_F(HubSaving, ASaveOfTheChangesWritesWhatASaveOfEveryPartWrites) {
    // Without a frame in between, a save of every part finds nothing left to write after a save of the changes.
    for (const auto& [part, change] : PartChanges()) {
        const CustomSaveHandler::Entries before = StoredEntries();
        change(Hub());
        WholeHub().SaveChanges();
        const CustomSaveHandler::Entries changed = StoredEntries();
        EXPECT_THAT(Differences(before, changed), Not(IsEmpty())) << part << " changed nothing in the save";
        Hub().Save();
        EXPECT_THAT(Differences(changed, StoredEntries()), IsEmpty())
            << "the save of the changes left out the " << part;
    }
}

TEST_F(HubSaving, AKillAfterThePeriodicSaveKeepsTheChangesOfEveryPart) {
    const int runs = PartsOf(Hub()).tournament->State().runsPlayed;
    const int videos = MoneyVideos(Hub()).Count();
    for (const auto& [part, change] : PartChanges())
        if (std::string_view(part) != "used event boosts") change(Hub());
    Wait(11);
    KillAndRelaunch();
    EXPECT_EQ(PartsOf(Hub()).tournament->State().runsPlayed, runs + 1);
    EXPECT_EQ(Player().Username(), "Changed");
    EXPECT_EQ(PartsOf(Hub()).achievements->CountBossesDefeated(), 3);
    EXPECT_EQ(PartsOf(Hub()).offerController->NextOfferTrigger(), 4);
    ASSERT_TRUE(Purchases().ConsumableEventStats());
    EXPECT_EQ(Purchases().ConsumableEventStats()->spawnSpeed, 2);
    EXPECT_EQ(MoneyVideos(Hub()).Count(), videos + 1);
}

}  // namespace
}  // namespace game
