/*
 * Plays the world map as a player would, through scripted taps, drags and waits, and checks island
 * locks, the lesson, event timing, the camera and the way back to battle. Most tests start in a
 * prepared battle, while the last plays a whole island from launch. Island progress passes between
 * scenes through the app's save, so a test writes it before opening the map. The hub and the map
 * are separate scenes: hub parts can be used only once a battle has loaded, and map parts only
 * while the map is open.
 */
#include <map>
#include <set>

#include "engine/text/Localization.h"
#include "game/base/BaseGameController.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/map/WorldCamera.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldMapController.h"
#include "game/world/map/WorldUIController.h"
#include "game/world/tournament/TournamentController.h"
#include "platform/Services.h"
#include "playtest/Sight.h"
#include "support/SmallTexts.h"
#include "support/TowerTest.h"

namespace game {
namespace {

class WorldMap : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Waves are stored from zero and shown from one, so 12 here appears on the map as "Wave
        // 13".
        PartsOf(Hub()).playerController->SetWave(12);
    }

    // Dereferences the search result directly, so the map must be open when this is called.
    static WorldMapController& Map() { return *Find<WorldMapController>(); }
    static Vec2 View() { return Map().worldCamera->position(); }

    static void FinishFirstIsland() {
        PartsOf(*AppController::Instance()).saveGame->SetObject("Island_1", IslandState{true, true, true, true});
        // Available but not yet unlocked: this is the state that makes the next opening of the map
        // play the unlocking of island 2. Call this before OpenMap.
        PartsOf(*AppController::Instance()).saveGame->SetObject("Island_2", IslandState{.isAvailable = true});
    }

    void OpenMap() { Play("expect MapButton 1\ntap MapButton\nexpect Island_1 3\nwait 1"); }

    void AwaitBattle(std::string_view stage) {
        // There is no current hub while the map is still up or the battle is loading, so its
        // presence is tested before its parts are read.
        ASSERT_TRUE(WaitUntil([] { return HubControls::Current() && PartsOf(Hub()).initialized; }, 5));
        Wait(0.5);
        EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), stage);
    }
};

TEST_F(WorldMap, OpensOnThePlayersIslandAndTakesThemBack) {
    OpenMap();
    Play(
        "expect \"Wave 13\"\nexpect-no EventIsland\ntap Island_2\nexpect \"Finish island 1 first\" 1\nwait "
        "1\nexpect-no Play");
    // The first back leaves the locked island and brings the Play button back; only the second
    // leaves the map.
    Play("back\nexpect Play 1\nwait 1\nback");
    AwaitBattle("Stage_1");
}

// At a phone's width of 360 page pixels the map's names, its regions' among them, are readable in either language.
TEST_F(WorldMap, ItsNamesAreLargeEnoughToReadOnANarrowPhone) {
    // Three screen pixels make one page pixel here: 1080 / 360 = 3.
    Engine::Current().screenSize = {1080, 2340};
    OpenMap();
    std::set<std::string> seen;
    for (const char* language : {"English", "Spanish"}) {
        Localization::Get().SetLanguage(language);
        Wait(0.5);
        EXPECT_THAT(testing_support::TextsTooSmallOnANarrowPhone(seen), testing::IsEmpty()) << language;
    }
    // An empty list of small texts would also result if no text had been looked at. Finding these
    // names in the collected set shows that the islands and regions were measured in both
    // languages.
    for (const char* text : {"Clover Isle", "Green Isles", "Islas Verdes"}) EXPECT_TRUE(seen.contains(text)) << text;
}

TEST_F(WorldMap, PlayWithOnlyALockedIslandSelectedStaysOnTheMap) {
    OpenMap();
    Play("tap Island_2\nwait 0.1");
    // A locked island leaves no current island, so starting the selected stage has to cope with
    // null.
    ASSERT_FALSE(Map().worldController->currentIsland);
    Map().GoSelectedStage();
    // Gives a wrongly started scene change time to happen before the map is looked for.
    Wait(1.5);
    EXPECT_TRUE(Find<WorldMapController>());
}

TEST_F(WorldMap, FollowsADragWithinItsBounds) {
    OpenMap();
    simulation.Drag({500, 900}, {500, 400});
    // Screen pixels are turned into world units: a drag over half the screen's height moves the
    // view by half its own height.
    EXPECT_NEAR(View().y, 500 * Camera::MainView().Size().y / Screen::Size().y, 0.5);
    EXPECT_EQ(Map().worldController->currentIsland->Name(), "Island_1");
    // Three long drags are more than enough to reach the corner, where the view must stop exactly
    // on the left and bottom bounds.
    for (int i = 0; i < 3; ++i) simulation.Drag({20, 100}, {500, 900});
    const WorldMapBounds& bounds = Map().worldController->worldMapBounds;
    EXPECT_EQ(View(), Vec2(bounds.left, bounds.bottom));
    Map().worldCamera->Move({1, 2});
    EXPECT_EQ(View(), Vec2(bounds.left + 1, bounds.bottom + 2)) << "a move keeps to no bounds";
}

TEST_F(WorldMap, TheNextIslandUnlocksOnceAndTheTowersTravel) {
    // The tower is placed before the map opens, so that its level can be compared on the next
    // island's matching spot.
    Put("TowerLocation2", 4);
    FinishFirstIsland();
    OpenMap();
    EXPECT_TRUE(Map().IsLocked());
    Play("expect Lesson/Hand 3\nwait 0.5");

    // A locked island does not end the lesson, whose next step would have no button to press.
    Play("tap Island_3\nwait 1");
    EXPECT_EQ(Map().CurrentTutorial(), WorldMapTutorialStage::SELECTSTAGE2);
    Play("tap Island_2\nexpect Play/Hand 1\nwait 0.6\ntap Play");
    AwaitBattle("Stage_2");
    EXPECT_EQ(LevelOn("TowerLocation2"), 4);

    // After a restart the unlocking must not repeat: the player is still on stage 2 and the
    // lesson's hand stays away.
    Relaunch();
    EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), "Stage_2");
    PartsOf(Hub()).run.OpenWorldMap();
    Play("expect Play 3\nwait 1\nexpect-no Lesson/Hand\ntap Island_1\nwait 0.5");
    EXPECT_EQ(Map().worldController->currentIsland->Name(), "Island_2") << "a finished island is closed";
}

TEST_F(WorldMap, AnOpenIslandLoadedAfterAnUnlockingOneFreesTheInput) {
    FinishFirstIsland();
    // Island 2 is unlocking and would lock the input by itself, as the test above shows. The
    // already open island 3 must release that lock while the unlocking still goes on.
    PartsOf(*AppController::Instance())
        .saveGame->SetObject("Island_3", IslandState{.isAvailable = true, .isUnlocked = true});
    OpenMap();
    EXPECT_TRUE(Map().IsUnlocking());
    EXPECT_FALSE(Map().IsLocked());
}

// Whichever island is tapped, at any window shape, its bubble leaves the other islands' names readable and the
// view keeps the islands at its height whole; a button leads back to the battle.
TEST_F(WorldMap, ABubbleLeavesTheNeighboursClearAndABattleButtonLeadsBack) {
    // The event island is shown only with a tournament, and it is one of the islands tapped below.
    PartsOf(Hub()).tournament->StartNewTournament();
    const auto check = [](std::string_view picked, float width) {
        const auto bubbles = playtest::Sight::Visible([](Object& o) { return o.PathEndsWith("Bubble"); });
        ASSERT_EQ(bubbles.size(), 1) << picked;
        const Rect bubble = bubbles.front()->WorldRect();
        const Rect view = Camera::MainView();
        // A rectangle equals its intersection with the view only if it lies wholly inside it.
        EXPECT_EQ(bubble.Intersection(view), bubble) << picked << " at " << width;
        for (const Ref<BaseIsland>& island : FindAll<BaseIsland>()) {
            const Rect name = island->GetObject().Find("Name")->WorldRect();
            // Islands that are hidden or have scrolled out of view have no name to keep clear.
            if (!island->GetObject().IsActiveInHierarchy() || !name.Overlaps(view)) continue;
            EXPECT_FALSE(name.Overlaps(bubble)) << picked << " covers " << island->Name() << " at " << width;
            // A name within 5 world units of the view's middle counts as being in the same row as
            // the picked island, and must be visible whole.
            if (std::abs(name.Center().y - view.Center().y) < 5) {
                EXPECT_EQ(name.Intersection(view), name) << island->Name() << " at " << width;
            }
            // The rows above and below may be cut by the top and the bottom, never by a side.
            EXPECT_GE(name.min.x, view.min.x) << picked << " cuts " << island->Name() << " at " << width;
            EXPECT_LE(name.max.x, view.max.x) << picked << " cuts " << island->Name() << " at " << width;
        }
    };
    // Width to height is about 0.56, 0.46 and 0.75, so the bubble is tried on a common, a very
    // narrow and a wide window.
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 975), Vec2(768, 1024)}) {
        Engine::Current().screenSize = size;
        Wait(2);
        OpenMap();
        // Island 1 comes up twice, so its bubble is also checked when the view arrives from the
        // event island.
        for (const char* island : {"Island_1", "EventIsland", "Island_1", "Island_2"}) {
            Play(Format("tap {0}\nwait 2", island));
            check(island, size.x);
        }
        // The next size begins with the map button, which needs the battle back on screen.
        Play("tap Hud/Back");
        AwaitBattle("Stage_1");
    }
}

TEST_F(WorldMap, AnEventThatEndsThisVeryMomentShowsAsEnded) {
    OpenMap();
    // The end time equals the current time, so nothing is left. Zero must count as ended, not as a
    // last moment of play. The data is set before the bubble opens and reads it.
    Map().worldUIController->islandLocked->SetEventData(platform::Get().clock.UtcNow());
    Map().worldUIController->islandLocked->Open(Map().worldController->eventIsland->GetObject());
    Play("expect \"This event has ended\" 2");
}

TEST_F(WorldMap, TheLessonSurvivesAKillAndTheBackKey) {
    FinishFirstIsland();
    OpenMap();
    KillAndRelaunch();
    PartsOf(Hub()).playerController->SetWave(12);
    OpenMap();
    Play("expect Lesson/Hand\ntap Island_2\nexpect Play/Hand 1\nwait 1\nback\nwait 1");
    // Back during the lesson must neither leave the map nor move the view off the selected island;
    // otherwise the hand would point at a button that is gone.
    EXPECT_EQ(View(), Map().worldCamera->Followed(Map().worldController->currentIsland->position()));
    Play("tap Play");
    AwaitBattle("Stage_2");
}

TEST_F(WorldMap, AnEventThatLiesAheadCountsDownAndThenOpens) {
    // Completing one tournament first makes the new one the second, hence "Event 2" and
    // "EventStage_2" below.
    PartsOf(Hub()).playerController->CompleteTournament();
    PartsOf(Hub()).tournament->StartNewTournament();
    PartsOf(Hub()).tournament->State().timeStart = PartsOf(Hub()).clock.Now().AddDays(3);
    PartsOf(Hub()).tournament->State().timeEnd = PartsOf(Hub()).clock.Now().AddDays(4);
    OpenMap();
    Play("wait 4\nexpect Countdown/Soon\nexpect-no Play");
    // Of 72 hours, 25 are skipped, leaving 47 less the few seconds already played, so the
    // countdown reads 46:59. Skipping 47 more passes the start but stays well before the end, a
    // day later.
    simulation.Skip(TimeSpan::FromHours(25).TotalSeconds());
    Play("expect Countdown/Time 2\nexpect \"46:59\"");
    simulation.Skip(TimeSpan::FromHours(47).TotalSeconds());
    Play("wait 1.1\nexpect-no Countdown\ntap EventIsland\nexpect \"Event 2\" 2\nwait 0.6\ntap Play");
    AwaitBattle("EventStage_2");
}

TEST_F(WorldMap, AfterTheLessonANewIslandOpensItsOwnBubble) {
    FinishFirstIsland();
    // Written before the map opens, so the unlocking runs without the lesson and the bubble must
    // appear without a tap on the island.
    PartsOf(*AppController::Instance()).saveGame->SetInt(WorldMapController::SAVE_WorldTutorial, 3);
    OpenMap();
    Play("expect \"Island 2\" 3\nwait 0.6\nexpect-no Bubble/StageInfo/Facts/Money\ntap Play");
    AwaitBattle("Stage_2");
}

TEST_F(WorldMap, AFirstEventStartsWhenItIsFirstSelectedAndEndsUnderItsBubble) {
    PartsOf(Hub()).tournament->StartNewTournament();
    const TimeSpan length = PartsOf(Hub()).tournament->TimeLeft();
    // Half the time passes before the event is selected. If its clock had kept running, only half
    // would remain, but the full length is expected from the moment of selection.
    simulation.Skip(length.TotalSeconds() / 2);
    OpenMap();
    Play("expect \"Event 1\" 4\nwait 1\nexpect Play");
    // Reads the saved state, not the one in memory, to show that the new end time would survive a
    // restart. The 3 seconds allow for the time played since the selection.
    const auto saved = PartsOf(*AppController::Instance()).saveGame->GetObject<TournamentState>("tournaments");
    EXPECT_NEAR((saved->timeEnd - platform::Get().clock.UtcNow()).TotalSeconds(), length.TotalSeconds(), 3);

    // The event runs out while its bubble is open, so the bubble has to change to the ended text
    // and drop Play by itself.
    simulation.Skip(length.TotalSeconds());
    Play("expect \"This event has ended\" 2\nwait 0.5\nexpect-no Play");
}

class IslandJourney : public GameTest {
protected:
    static BaseGameController& Hub() { return *HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static GameController& WholeHub() { return *HubControls::Current(); }

    // The level of the tower on each spot that holds one.
    static std::map<std::string, int> Layout() {
        std::map<std::string, int> levels;
        // Both groups of unlocked spots are read and empty spots are left out, so two layouts are
        // equal only if the same spots hold towers of the same levels.
        const TowerSpotController& spots = *PartsOf(Hub()).stageActive->spots;
        for (const auto* group : {&spots.unlockedSpotsTowers, &spots.unlockedSpotsStash})
            for (const TowerLocationScript* spot : *group)
                if (spot->CurrentTower) levels[spot->Name()] = spot->CurrentTower->Level();
        return levels;
    }

    // A chest opens at a tap and shows each card, and Claim takes them; any other screen is sent away.
    void ClearScreens() {
        // Sending the last screen away can open the map. The scene is therefore checked before the
        // hub is touched, and the count of 60 ends the loop if a screen refuses to close.
        for (int tap = 0; tap < 60 && Scenes::ActiveName() == "MainGame" && PartsOf(Hub()).infoBox->infoStack; ++tap) {
            const Ref<Object> claim = playtest::Sight::Find("Claim");
            // Claim may exist while something still covers it, so it is tapped only once a press
            // would reach it.
            if (claim && playtest::Sight::IsReachable(*claim))
                Play("tap Claim\nwait 1");
            else if (playtest::Sight::Find("ChestOpening"))
                Play("tap 270,100\nwait 0.7");
            else
                Play("back\nwait 1");
        }
    }
};

TEST_F(IslandJourney, AFinishedIslandLeadsOverTheMapToTheNextWithItsTowersAndBack) {
    Launch();
    Play("autoplay 2400 until-wave 37\nexpect \"Island secured!\" 60\nwait 1");
    // Taken before the map opens, because the towers belong to the battle that is about to be
    // left. At least four are required, or the later comparison would prove little.
    const std::map<std::string, int> layout = Layout();
    ASSERT_GE(layout.size(), 4u);
    Play("tap Collect\nwait 1");
    ClearScreens();
    ASSERT_EQ(Scenes::ActiveName(), "WorldMap");
    Play("expect \"Snailshell Key\" 3\nexpect Lesson/Hand 5\nexpect-log sfx_worldmap_unlock_sequence\nwait 0.5");

    Play("tap Island_2\nexpect Play/Hand 2\nwait 0.6\ntap Play");
    ASSERT_TRUE(WaitUntil([] { return HubControls::Current() && PartsOf(Hub()).initialized; }, 10));
    Wait(1.5);
    EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), "Stage_2");
    EXPECT_EQ(Layout(), layout);

    // The new island's chest brings a card, and its lesson.
    for (int turn = 0;
         turn < 30 && (PartsOf(Hub()).infoBox->infoStack || PartsOf(Hub()).tutorialController->IsTutorial()); ++turn)
        Play("autoplay 2");
    // A new tower's card can still be holding the battle for its sequence, which takes no presses.
    ASSERT_TRUE(WaitUntil([] { return PartsOf(Hub()).run.IsRunning(); }, 10));
    Play("wait 1\ntap MapButton\nexpect Island_2 5\nwait 2");
    // Valid only while the map is open, so the positions are read before back is pressed.
    WorldMapController& map = *Find<WorldMapController>();
    const float view = map.worldCamera->position().y;
    simulation.Drag({40, 800}, {40, 300});
    Wait(0.5);
    const float up = map.worldCamera->position().y;
    // The same distance in reverse must bring the view back to where it began, which fails if the
    // first drag ran into a bound.
    simulation.Drag({40, 300}, {40, 800});
    Wait(0.5);
    EXPECT_GT(up, view + 1) << "the map follows a drag";
    EXPECT_NEAR(map.worldCamera->position().y, view, 0.5);
    Play("back\nwait 2");
    ASSERT_TRUE(WaitUntil([] { return HubControls::Current() && PartsOf(Hub()).initialized; }, 10));
    // Leaving the map without picking an island returns to the new one, not to the finished first
    // island.
    EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), "Stage_2");
}

}  // namespace
}  // namespace game
