#include "game/core/HubChanges.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/HubControls.h"
#include "game/persistence/SaveStatus.h"
#include "support/FileSizeLimit.h"

namespace game {
namespace {

using Entries = CustomSaveHandler::Entries;
using FullSave = HubFixture;

// What a player would see of each part after a load.
std::vector<std::string> Game() {
    BaseGameController& hub = *HubControls::Current();
    const Purchaser::IAPEventStats* bought = Purchases().ConsumableEventStats();
    return {
        fmt::format("runs {}", PartsOf(hub).tournament->State().runsPlayed),
        fmt::format("switch lesson done {}", PartsOf(hub).tutorialController->State().completedSwitchTower),
        fmt::format("name {}", PartsOf(hub).playerController->Username()),
        fmt::format("crystals {}", PartsOf(hub).mediumCurrency->MediumCurrency().ToDouble()),
        fmt::format("gems {}", PartsOf(hub).premium->Balance().ToDouble()),
        fmt::format("rare rapid owned {}", PartsOf(hub).cardController->HasCard(CardID::R_TowerSTC)),
        fmt::format("rapid slot {}",
                    EnumName(PartsOf(hub).cardController->GetActiveSlot(TowerType::STC)->CardIDeither())),
        fmt::format("bosses {}", PartsOf(hub).achievements->CountBossesDefeated()),
        fmt::format("offer trigger {}", PartsOf(hub).offerController->NextOfferTrigger()),
        fmt::format("reimburses tower loss {}", PartsOf(hub).reimbursement->State().reimburseTowerLoss),
        fmt::format("bought spawn speed {}", bought ? bought->spawnSpeed : -1),
        fmt::format("money videos {}", MoneyVideos(hub).Count()),
    };
}

// The fixture's launch: from the launch scene until the battle runs and the logo has faded.
void LaunchBattle(playtest::Simulation& game) {
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "MainGame"; }, 10));
    game.Wait(1.2);
}

struct Played {
    // The save after each change and its save.
    std::vector<Entries> saved;
    std::vector<std::string> played, loaded;
};

// Makes every change, saving after each, and loads what is saved after a kill.
Played PlayAndLoad(playtest::Simulation& game, const std::function<void()>& save) {
    Played result;
    for (const auto& [part, change] : PartChanges()) {
        change(*HubControls::Current());
        save();
        result.saved.push_back(StoredEntries());
    }
    result.played = Game();
    game.Frame();
    game.Kill();
    LaunchBattle(game);
    result.loaded = Game();
    game.Quit();
    return result;
}

// A full save after each change leaves the save as the save of the changes does in a twin of the game: the changed
// record as that save writes it, and every other as it stood. Either file loads as the game that was played.
TEST_F(FullSave, WritesAndLoadsAsTheSaveOfTheChanges) {
    const Played changesSaved = PlayAndLoad(simulation, [] { PartsOf(WholeHub()).run.Save(); });
    // From the same seed and the same moment, into a folder of its own.
    playtest::Simulation twin;
    LaunchBattle(twin);
    const Played fullySaved = PlayAndLoad(twin, [] { PartsOf(Hub()).run.SaveAll(); });
    EXPECT_THAT(twin.TakeErrors(), testing::IsEmpty());

    for (std::size_t i = 0; i < PartChanges().size(); ++i)
        EXPECT_THAT(Differences(changesSaved.saved[i], fullySaved.saved[i]), testing::IsEmpty())
            << "after the change of the " << PartChanges()[i].part;
    EXPECT_EQ(fullySaved.played, changesSaved.played);
    EXPECT_EQ(changesSaved.loaded, changesSaved.played);
    EXPECT_EQ(fullySaved.loaded, fullySaved.played);
}

// A full save that cannot be written says so and is not taken as kept: the next one writes it.
TEST_F(FullSave, ThatFailsIsReportedAndWrittenByTheNext) {
    Allow("Preferences were not saved");
    {
        const testing_support::FileSizeLimit fullDisk(100);
        Player().SetName("during");
        PartsOf(Hub()).run.SaveAll();
        Frame();
        EXPECT_TRUE(SaveStatus::FailureReason());
    }
    PartsOf(Hub()).run.SaveAll();
    Frame();
    EXPECT_FALSE(SaveStatus::FailureReason());
    simulation.Kill();
    Launch();
    EXPECT_EQ(Player().Username(), "during");
}

// Once a scene is about to be loaded over the stores, as a snapshot's load does, a full save asked for meanwhile,
// as a purchase's grant asks for one, writes nothing.
TEST_F(FullSave, WritesNothingOnceSavingIsBlocked) {
    PartsOf(Hub()).run.SaveAll();
    Frame();
    const Entries before = StoredEntries();
    const std::string name = Player().Username();
    PartsOf(Hub()).run.BlockSaving();
    Player().SetName("blocked");
    PartsOf(Hub()).run.SaveAll();
    Frame();
    EXPECT_THAT(Differences(before, StoredEntries()), testing::IsEmpty());
    simulation.Kill();
    Launch();
    EXPECT_EQ(Player().Username(), name);
}

}  // namespace
}  // namespace game
