/*
 * Checks the save of the changes in two ways: against a full save made right after it, and by what
 * survives a kill. Both tests run the shared list of changes in its order on one launched game, so
 * each change meets the state the earlier ones left.
 */
#include "game/core/HubChanges.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::Not;
using HubSaving = HubFixture;

TEST_F(HubSaving, ASaveOfTheChangesWritesWhatASaveOfEveryPartWrites) {
    // Without a frame in between, a save of every part finds nothing left to write after a save of the changes.
    for (const auto& [part, change] : PartChanges()) {
        const CustomSaveHandler::Entries before = StoredEntries();
        change(Hub());
        PartsOf(WholeHub()).run.Save();
        const CustomSaveHandler::Entries changed = StoredEntries();
        // Guards the check below, which would also pass if the change had never touched the save.
        EXPECT_THAT(Differences(before, changed), Not(IsEmpty())) << part << " changed nothing in the save";
        PartsOf(Hub()).run.SaveAll();
        EXPECT_THAT(Differences(changed, StoredEntries()), IsEmpty())
            << "the save of the changes left out the " << part;
    }
}

TEST_F(HubSaving, AKillAfterThePeriodicSaveKeepsTheChangesOfEveryPart) {
    // Both counts are read first because their changes add one to whatever is there, while the
    // other checked values are set outright.
    const int runs = PartsOf(Hub()).tournament->State().runsPlayed;
    const int videos = MoneyVideos(Hub()).Count();
    // Using up the boosts would set spawnSpeed back to 0, and the check below expects the 2 that
    // was bought.
    for (const auto& [part, change] : PartChanges())
        if (std::string_view(part) != "used event boosts") change(Hub());
    // No save is called here, so the changes must reach the store while this time passes.
    Wait(11);
    KillAndRelaunch();
    EXPECT_EQ(PartsOf(Hub()).tournament->State().runsPlayed, runs + 1);
    EXPECT_EQ(Player().Username(), "Changed");
    EXPECT_EQ(PartsOf(Hub()).achievements->CountBossesDefeated(), 3);
    EXPECT_EQ(PartsOf(Hub()).offerController->NextOfferTrigger(), 4);
    // Stops the test on a lost record, before the next line dereferences it.
    ASSERT_TRUE(Purchases().ConsumableEventStats());
    EXPECT_EQ(Purchases().ConsumableEventStats()->spawnSpeed, 2);
    EXPECT_EQ(MoneyVideos(Hub()).Count(), videos + 1);
}

}  // namespace
}  // namespace game
