/*
 * Tries out the aids for recording, crashing, speeding up and steering the game inside a running
 * hub, and the opening of a folder in the desktop's file manager. Most tests build a component
 * from content, hand it the hub through Initialize or a restart, and then read the effect from the
 * hub's parts or the saved records. The last test needs no hub, but it changes PATH for the whole
 * process and has to put it back.
 */
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/base/components/BooleanEventHandler.h"
#include "game/base/components/DirectionController.h"
#include "game/base/developer/FileSystem.h"
#include "game/core/HubFixture.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/hub/developer/CrashTheGame.h"
#include "game/hub/developer/DebugKillScript.h"
#include "game/hub/developer/DebugMenu.h"
#include "game/hub/developer/HapticTestMenu.h"
#include "game/hub/developer/VideoSettingsScript.h"
#include "game/persistence/snapshots/UI_SaveSlots.h"

namespace game {
namespace {

using DeveloperTools = HubFixture;

TEST_F(DeveloperTools, TheRecordingSetUpWritesItsRoundAndClearsThePicture) {
    const Ref<Object> root = Build(R"(
VideoSettingsScript: {overrideStage: true, round: 3, wave: 99, money: 500, disabledObjectsList: [Prop]}
children: {Prop: {}, Aid: {DebugKillScript: {}}})");
    root->Find("Aid")->Show();
    HubControls::Restart(WholeHub(), false);
    // The restart hides the object that carries DebugKillScript, although it was shown just
    // before.
    EXPECT_FALSE(root->Find("Aid")->IsActiveSelf());

    const StageState record = *SaveGame().GetObject<StageState>("Stage_1");
    // Rounds count from 1 in the set-up and from 0 in the record, so round 3 is stored as invasion
    // 2. The wave of 99 is not taken as given but brought down to 2.
    EXPECT_THAT((std::array{record.invasion, record.wave, record.waveTotal, record.money.ToInt()}),
                testing::ElementsAre(2, 2, 5, 499));
    // Objects on the disabled list are hidden again in the next frame, so showing one by other
    // means does not last.
    root->Find("Prop")->Show();
    Frame();
    EXPECT_FALSE(root->Find("Prop")->IsActiveSelf());
}

// A recording set-up says at each restart, through the run, that it skips the lessons, and only when it is set to.
TEST_F(DeveloperTools, TheRecordingSaysItSkipsTheLessonsOnlyWhenSetTo) {
    int said = 0;
    PartsOf(Hub()).run.onTutorialsSkipped.AddListener(Action<>::Unowned([&said] { ++said; }));
    std::vector<int> saidByRestart;
    for (const bool skip : {false, true}) {
        Build(fmt::format("VideoSettingsScript: {{skipTutorials: {}}}", skip));
        HubControls::Restart(WholeHub(), false);
        // Reading the count also sets it back to zero, so each entry belongs to one restart alone.
        saidByRestart.push_back(std::exchange(said, 0));
    }
    // The second restart has both set-ups in the scene: only the one set to skip speaks.
    EXPECT_THAT(saidByRestart, testing::ElementsAre(0, 1));
}

TEST_F(DeveloperTools, TheCrashButtonFailsThreeTimesAndPlayGoesOn) {
    const auto button = Build("{CrashTheGame: {crashCountDown: 5}, BooleanEventHandler: {onTrue: Crash}}");
    Frame();
    std::vector<std::size_t> errors;
    for (int press = 0; press < 6; ++press) {
        button->GetComponent<BooleanEventHandler>()->OnTrue();
        // TakeErrors empties the list, so each number is for one press. With a countdown of 5,
        // presses three to five fail once each and the sixth does nothing.
        errors.push_back(simulation.TakeErrors().size());
    }
    EXPECT_THAT(errors, testing::ElementsAre(0, 0, 1, 1, 1, 0));
    EXPECT_TRUE(PartsOf(Hub()).run.IsRunning());
}

TEST_F(DeveloperTools, TheHapticMenuTakesEveryStrength) {
    const auto menu = Build("HapticTestMenu: {}")->GetComponent<HapticTestMenu>();
    for (int setting = 0; setting <= 8; ++setting) EXPECT_NO_THROW(menu->HapticFeedback(setting));
}

// The developer's screen, with the snapshots panel kept apart from the menu.
const std::string kDeveloperScreen = R"(
children:
  Menus: {children: {Menu: {DebugMenu: {snapshots: Snapshots}}}}
  Panels: {children: {Snapshots: {extends: templates/developer/ui_save_slots}}})";

TEST_F(DeveloperTools, TheMenuHandsItsSnapshotsPanelTheAppsSlotsWhereverThePanelLies) {
    const Ref<Object> screen = Build(kDeveloperScreen);
    // This hands the slots to the panel, which lies in another branch of the tree, so it has to
    // come before NewSave.
    screen->Find("Menu")->GetComponent<DebugMenu>()->Initialize(WholeHub());
    screen->Find("Snapshots")->GetComponent<UI_SaveSlots>()->NewSave();
    EXPECT_EQ(PartsOf(*AppController::Instance()).saveSlots->SlotCount(), 1);
}

TEST_F(DeveloperTools, TheSpeedButtonGoesBetweenNormalAndDouble) {
    const Ref<DebugMenu> menu = Build(kDeveloperScreen)->Find("Menu")->GetComponent<DebugMenu>();
    menu->Initialize(WholeHub());
    std::vector<float> speeds{PartsOf(Hub()).run.HaxTime()};
    for (int press = 0; press < 3; ++press) {
        menu->ToggleSpeed();
        speeds.push_back(PartsOf(Hub()).run.HaxTime());
    }
    HubControls::StopHaxtime(Hub());
    speeds.push_back(PartsOf(Hub()).run.HaxTime());
    // The first entry is the speed before any press. Stopping gives -1, not the normal speed of 1.
    EXPECT_THAT(speeds, testing::ElementsAre(1, 2, 1, 2, -1));
}

TEST_F(DeveloperTools, SwipesArrowsAndLettersSteer) {
    const auto steering = Build("DirectionController: {}")->GetComponent<DirectionController>();
    std::vector<Direction> directions;
    steering->onDirection.AddListener(Action<Direction>::Unowned([&](Direction to) { directions.push_back(to); }));
    steering->Initialize(WholeHub());
    // The tap must give no direction. The drag goes 200 across and only 20 up, so the longer axis
    // decides and it counts as Right.
    simulation.Tap({100, 300});
    simulation.Drag({100, 300}, {300, 320});
    simulation.PressKey(Key::Up);
    simulation.Type("s");
    EXPECT_THAT(directions, testing::ElementsAre(Direction::Right, Direction::Up, Direction::Down));
}

TEST(FileSystem, TheOpenerGetsTheFolderAsOneUntouchedArgument) {
    const engine::TemporaryFolder temporary;
    const std::filesystem::path& bin = temporary.Path();
    // A shell would split this name at the space and the semicolon and run the part in brackets,
    // so it arrives whole only if no shell reads it.
    const std::filesystem::path folder = bin / "a b; $(exit)";
    create_directory(folder);
    // Takes the place of the desktop's opener and writes each argument in its own brackets to a
    // file beside itself. A name split in two would show as two pairs of brackets.
    WriteFileAtomically(bin / "xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.out\"\n");
    permissions(bin / "xdg-open", std::filesystem::perms::owner_all);

    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", bin.c_str(), 1);
    // A path to a file goes in, and the folder holding it is what the opener should receive.
    FileSystem::OpenFileExplorer(folder / "snapshot.dat");
    setenv("PATH", searchPath.c_str(), 1);

    const auto received = [&] { return engine::ReadFile(bin / "xdg-open.out").value_or(""); };
    // The opener runs as a process of its own, so its output is polled for up to 500 times 10
    // milliseconds, 5 seconds in all.
    for (int tries = 0; tries < 500 && received().empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(received(), "[" + folder.string() + "]");
}

}  // namespace
}  // namespace game
