/*
 * Drives the save slots through a running game: a snapshot is written to a slot, the live progress
 * or the folder is changed, and the slot list or player is checked afterwards. The tests share the
 * slot list and the folder behind it, and RefreshSlotsList brings the list in line with that
 * folder.
 */
#include "game/persistence/snapshots/SaveSlots.h"

#include "game/persistence/snapshots/UI_SaveSlots.h"

#include "engine/storage/Files.h"
#include "game/core/HubFixture.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/app/EveryAppPart.h"

namespace game {
namespace {

class Snapshots : public HubFixture {
protected:
    // Looked up on each call, so no reference is held across KillAndRelaunch.
    static SaveSlots& Slots() { return *PartsOf(*AppController::Instance()).saveSlots; }
};

TEST_F(Snapshots, LoadingOneRestartsTheBattleOnItsValues) {
    Player().SetName("Before");
    ASSERT_TRUE(Slots().SaveSlotData(Slots().NextOpenSlot(), true));
    EXPECT_THAT(Slots().Savegames()[0].filename, testing::MatchesRegex("2601051700[0-9][0-9]_S1_W1.dat"));
    EXPECT_THAT(Slots().Savegames()[0].saveInfo, testing::HasSubstr("\nStage: 1, inv: 0, wave: 1\nCREL: 1,0,0,0\n"));

    Player().SetName("After");
    // This key is added after the snapshot, so its absence after loading shows that the load
    // replaces the progress instead of merging into it.
    SaveGame().SetObject("Stage_2", StageState{});
    PartsOf(Hub()).run.SaveAll();
    ASSERT_TRUE(Slots().LoadSlotData(0, true));
    Wait(1);
    EXPECT_EQ(Player().Username(), "Before");
    EXPECT_FALSE(SaveGame().HasKey("Stage_2"));
    KillAndRelaunch();
    EXPECT_EQ(Player().Username(), "Before");

    Player().SetName("Later");
    PartsOf(Hub()).run.SaveAll();
    Slots().RefreshSlotsList();
    ASSERT_TRUE(Slots().LoadFileFromAsset(SaveSlots::StorageLocation() / Slots().Savegames()[0].filename));
    Wait(1);
    EXPECT_EQ(Player().Username(), "Before");
}

TEST_F(Snapshots, TheListingFollowsTheFolder) {
    Slots().SaveSlotData(0, true);
    Wait(1.1);
    Slots().SaveSlotData(1, true);
    const std::string second = Slots().Savegames()[1].filename;
    Wait(1.1);
    // Overwriting slot 1 must keep its file name: the name taken before this save is still
    // expected at the end.
    Slots().SaveSlotData(1, true);
    Slots().ReplaceNoteInfo(1, "edited");
    EXPECT_EQ(Slots().SlotCount(), 2);
    EXPECT_FALSE(Slots().SaveSlotData(1, false) || Slots().SaveSlotData(-1, true) || Slots().LoadSlotData(-1, true));

    WriteFileAtomically(SaveSlots::StorageLocation() / "junk.dat", "junk");
    Slots().DeleteSlot(0);
    // Slot 0 is already deleted, so this note must reach no file. The survivor moves from index 1
    // to 0 by the refresh, still reading "edited".
    Slots().ReplaceNoteInfo(0, "gone");
    Slots().RefreshSlotsList();
    ASSERT_EQ(Slots().SlotCount(), 1);
    EXPECT_EQ(Slots().Savegames()[0].filename, second);
    EXPECT_EQ(Slots().Savegames()[0].saveInfo, "edited");
}

TEST_F(Snapshots, ANoteLeftUneditedKeepsItsLines) {
    ASSERT_TRUE(Slots().SaveSlotData(0, true));
    const std::string note = Slots().Savegames()[0].saveInfo;
    const Ref<Object> panel = Build("extends: templates/developer/ui_save_slots");
    // The developer menu beside it hands it the slots in the battle.
    panel->GetComponent<UI_SaveSlots>()->SetSlots(&Slots());
    panel->Show();
    Frame();

    int rows = 0;
    for (const Ref<UI_SaveSlot>& row : panel->GetComponentsInChildren<UI_SaveSlot>()) {
        if (!row->IsActiveSelf()) continue;
        // Runs with the text untouched, so the multi-line note must survive the trip through the
        // row.
        row->UpdateInfo();
        ++rows;
    }
    ASSERT_EQ(rows, 1);
    Slots().RefreshSlotsList();
    EXPECT_EQ(Slots().Savegames()[0].saveInfo, note);
}

}  // namespace
}  // namespace game
