/*
 * Plays the tournament events in the running game: scripted taps and expectations go through Play,
 * time is skipped or spent away, and the game is killed and relaunched to see what was saved. The
 * Events cases start with a running tournament and reach its island through Enter, then read and
 * change the hub's parts directly where input would take too long. EventWeek goes the same way as
 * a new player, from the unlock to the following event, and ClosedEvents checks a player outside
 * the cohort. Parts are fetched from the hub again at each use, because a relaunch or a change of
 * stage leaves older references behind.
 */
#include "game/battle/stage/events/EventStageBossAutoSpawn.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/cards/allies/AllyUnlockUI.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/Purchaser.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/services/ads/Advertising.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/screens/UI_AskName.h"
#include "game/world/screens/UI_Contestant.h"
#include "game/world/screens/UI_Leaderboard.h"
#include "game/world/screens/UI_TournamentStart.h"
#include "game/world/tournament/TournamentController.h"
#include "support/TowerTest.h"

namespace game {
namespace {

using enum TournamentController::ActivityState;

constexpr double kDay = 86400;

// Begins on the ordinary stage with a tournament running and its offer out of the way. Tests that
// need the event island call Enter, or EnterNamed to get past the question for a name.
class Events : public TowerTest {
protected:
    void SetUp() override {
        // The cohort has to be set before the base class sets up the game, since without it the
        // events do not show, as the ClosedEvents test checks.
        simulation.Options().app.cohort = "StageTournament";
        TowerTest::SetUp();
        Tournament().StartNewTournament();
        // A timed-out offer cannot put its own screen among those that the tests tap through. The
        // test of the offer makes it available again.
        Tournament().SetOfferState(PackOfferAvailability::TimedOut);
        Wait(0.1);
    }

    static TournamentController& Tournament() { return *PartsOf(Hub()).tournament; }
    static PlayerController& Player() { return *PartsOf(Hub()).playerController; }
    // Valid only on the event island, after Enter; elsewhere the active stage is of another type
    // and there is nothing to dereference.
    static EventStageBossAutoSpawn& Stage() { return *PartsOf(Hub()).stageActive.As<EventStageBossAutoSpawn>(); }

    void Enter() {
        Play("tap Leaderboard\nexpect Join 1\nwait 0.5\ntap Join");
        // Joining changes the stage, and the hub can be absent meanwhile, so Current is tested
        // before Hub() is used. The parts are then awaited too, as the stage is read only once
        // they are initialized.
        ASSERT_TRUE(WaitUntil(
            [] {
                return HubControls::Current() && PartsOf(Hub()).initialized &&
                       PartsOf(Hub()).stageActive->IsEventStage();
            },
            5));
        PartsOf(Hub()).towerStateController->SetFirstUnlocked(false);
        Wait(1.5);
    }

    // The name is set before joining, so that the prompt does not stand in the way of later taps.
    // Tests about the prompt itself call Enter directly.
    void EnterNamed() {
        Player().SetName("Tester");
        Enter();
    }

    // Unlocks the milestones up to the first of this kind, and taps that one on the leaderboard.
    TournamentSettings::WaveReward ClaimFirst(TournamentRewardType kind) {
        int index = 0;
        // The milestones before the wanted one are marked as unlocked, shown and claimed, which
        // leaves that one alone open for claiming. With rewards such as crystals, crystals, ally,
        // a search for the ally stops at index 2.
        for (; Tournament().Settings().GetNextReward(index).type != kind; ++index) {
            Tournament().SetMilestoneUnlocked(index);
            Tournament().SetMilestoneUnlockShown(index);
            Tournament().SetMilestoneClaimed(index);
        }
        Tournament().SetMilestoneUnlocked(index);
        Play("tap Leaderboard\nwait 1.5");
        // The boxes are expected in the order of the milestones, so the same index finds both the
        // box and its reward.
        simulation.Tap(playtest::Sight::PointOf(FindAll<UI_MilestoneBox>()[index]->GetObject()));
        EXPECT_TRUE(Tournament().GetMilestoneState(index).claimed);
        return Tournament().Settings().GetNextReward(index);
    }

    // Counts the occupied places: the unlocked ones minus those still available.
    static int StashCount() {
        return static_cast<int>(Spots().unlockedSpotsStash.size() - Spots().GetAvailableStashSpots().size());
    }
};

// Nine emoji are refused although the name accepted below has 14 characters, so the limit does not
// count an emoji as one. A change to the counting has to keep both results.
TEST_F(Events, ANameIsRefusedWithItsReasonOrKeptAsTyped) {
    Enter();
    const Ref<TextField> field = Find<UI_AskName>()->GetObject().GetComponentInChildren<TextField>();
    for (const auto& [name, reason] :
         {std::pair{"", "too short"}, {"Far too long for any row", "too long"}, {"😀😀😀😀😀😀😀😀😀", "too long"}}) {
        field->SetText(name);
        // The back press between the tap and the check must not close the prompt: a name is
        // required, and the reason has to be still on show.
        Play(fmt::format("tap Confirm\nback\nwait 0.5\nexpect \"{}\"", reason));
    }
    // The name looks like a format placeholder and a markup tag. It has to appear on the
    // leaderboard exactly as typed, neither filled in nor interpreted, and come back unchanged
    // from the save after the relaunch.
    const std::string name = "{0}<size=9%>ñ日";
    field->SetText(name);
    Play("tap Confirm\nwait 0.5\ntap Leaderboard\nwait 1");
    EXPECT_EQ(Find<UI_Leaderboard>()->GetObject().Find("Tracker/Name")->GetComponent<Text>()->PlainText(), name);
    Relaunch();
    EXPECT_EQ(Player().Username(), name);
}

// The offered name is replaced by what is typed, and cleared by a deletion, as a selected text would be.
TEST_F(Events, TypingIntoTheNameFieldReplacesTheOfferedName) {
    Enter();
    const Ref<TextField> field = Find<UI_AskName>()->GetObject().GetComponentInChildren<TextField>();
    ASSERT_THAT(field->GetText(), ::testing::StartsWith("Player"));
    Play("tap Field\ntype Ana");
    EXPECT_EQ(field->GetText(), "Ana");
    // A name drawn with the Another button counts as offered again, so after the next tap into the
    // field a single Erase clears all of it, not just its last letter.
    Play("tap Window/Another\nwait 0.2");
    ASSERT_THAT(field->GetText(), ::testing::StartsWith("Player"));
    Play("tap Field");
    simulation.PressKey(Key::Erase);
    EXPECT_EQ(field->GetText(), "");
    Play("type Beatriz\ntap Confirm\nwait 0.5");
    EXPECT_EQ(Player().Username(), "Beatriz");
}

TEST_F(Events, TheAnnouncementEndsOnZero) {
    Play("tap Leaderboard\nexpect Join 1\nwait 1");
    // Skipping 5 s past the end checks that the countdown stops at zero and does not go on into
    // negative time.
    simulation.Skip(Tournament().TimeLeft().TotalSeconds() + 5);
    Play("expect \"00:00:00\" 2");
}

// The title counts an event only while one runs; outside it, it says that one is coming.
TEST_F(Events, TheAnnouncementCountsTheEventOnlyWhileItRuns) {
    Play("tap Leaderboard\nexpect Join 1\nexpect \"Event 1\"\nexpect-no \"Next event\"\nback\nwait 1");
    simulation.Skip(Tournament().TimeLeft().TotalSeconds() + 5);
    Play("expect Claim 3\ntap Claim\nwait 2");
    ASSERT_FALSE(Tournament().IsTournamentActive());
    // The announcement is pushed by hand, since no event is running any more that would bring it
    // up.
    PartsOf(Hub()).infoBox->PushEventAnnouncement();
    Play("expect \"Next event\" 2\nexpect-no event_announcement_screen/Window/Banner/Title");
}

TEST_F(Events, TheStartScreenShowsTheObjectiveAndIsMarkedShown) {
    // The screen is made straight from its template, under the interface's root, and has to be
    // initialized with the hub before its page is requested. Showing it is also what sets the mark
    // that keeps the start from being announced again.
    const auto screen = Instantiate(Content::LoadTemplate<UI_TournamentStart>("screens/events/ui_tournament_start"),
                                    &PartsOf(Hub()).infoBox->ResourcedUI().GetObject());
    screen->Initialize(WholeHub());
    screen->RequestPage();
    Play("expect \"Defeat as many bosses as you can!\" 2");
    EXPECT_TRUE(Tournament().ShownTournamentStart());
}

TEST_F(Events, ARowShowsItsProgressionRounded) {
    EnterNamed();
    Play("tap Leaderboard\nwait 1.5");
    const auto rows = FindAll<UI_Contestant>();
    ASSERT_FALSE(rows.empty());
    UI_Contestant& row = *rows.front();
    ContestantScore score;
    score.id = 1;
    // Small numbers are rounded to the nearest whole, 4.6 to 5 and 4.4 to 4, but shortened ones
    // are cut: 1499 reads 1.49K, where rounding would give 1.50K.
    for (const auto& [progression, shown] : {std::pair{4.6, "5"}, {4.4, "4"}, {1499.0, "1.49K"}}) {
        score.progression = progression;
        row.UpdateData(score, 1);
        EXPECT_EQ(row.GetObject().Find("Score")->GetComponentInChildren<Text>()->PlainText(), shown) << progression;
    }
}

TEST_F(Events, ATapOnTheTrophyWhileAWaveIsAnnouncedSaysWhyNothingOpens) {
    // A delay of 3 s stands for the pause before a wave. While it lasts the trophy answers with a
    // line and a sound; once it is over, the same tap opens the event.
    PartsOf(Hub()).stageActive->delayInfo = 3;
    Play("tap Leaderboard\nexpect \"Just a moment. The next wave is on its way.\"\nwait 0.5\nexpect-no Join");
    EXPECT_TRUE(simulation.LogHolds("sfx_no_stash_spots"));
    Play("wait 3\ntap Leaderboard\nexpect Join 1");
}

TEST_F(Events, ALiveScoreShowsOnThePlayersRowWithoutMovingIt) {
    const int rank = Tournament().PlayerRank();
    // The row is looked up and copied at each call, so the checks see the latest scores and not
    // those from before an update.
    const auto own = [] { return *algo::FindIf(Tournament().LatestScores(), &ContestantScore::isPlayer); };
    Tournament().UpdateLatestScores(100, 7);
    EXPECT_EQ(own().addedProgression, BigValue(0)) << "only with the live setting";

    // With the setting on, the 100 is added to what the row shows, but the saved progression stays
    // as it was. That is why the rank must not change, however large the live amount is.
    PartsOf(Hub()).gameSettings->tournamentUI.liveUpdateTopBar = true;
    Tournament().UpdateLatestScores(100, 7);
    EXPECT_EQ(own().Progression(), own().progression + 100);
    EXPECT_EQ(own().Score(), BigValue(7));
    EXPECT_EQ(Tournament().PlayerRank(), rank) << "the ranking goes by the saved progression";

    Tournament().AddRun();
    EXPECT_EQ(Tournament().RunsPlayed(), 1);
}

TEST_F(Events, TowersComeOnATimerThatTheButtonHurriesAndAbsenceFills) {
    EnterNamed();
    const float interval = Stage().EventBalance().spawnTowerInterval;
    ASSERT_EQ(StashCount(), 0);
    // Twelve taps bring one tower and cost nothing: they shorten the wait for the next one instead
    // of buying.
    for (int i = 0; i < 12; ++i) Play("tap Buy");
    EXPECT_EQ(StashCount(), 1);
    EXPECT_EQ(Stage().Money(), BigValue(0));

    // Two intervals of absence add two towers to the one already there, which makes 3. A whole day
    // would add far more than there is room for, so the stash just ends up full.
    Relaunch(2 * interval);
    EXPECT_EQ(StashCount(), 3);
    simulation.Away(kDay);
    Wait(0.5);
    EXPECT_TRUE(Spots().IsStashFull());
}

// The button that would buy a tower elsewhere only hurries one here: a line says so at each visit, until a press
// or a few seconds have passed.
TEST_F(Events, ALineExplainsTheHurryButtonUntilItIsPressed) {
    EnterNamed();
    // Pressing the button ends the line for this visit, as the long wait checks. The relaunch
    // starts a new visit, where the line returns and this time goes by itself, without a press.
    Play(
        "expect HurryInfo\nexpect \"Tap HURRY\"\ntap Buy\nwait 0.3\nexpect-no HurryInfo\nwait 10\nexpect-no HurryInfo");
    Relaunch(1);
    Play("expect HurryInfo 3\nwait 9\nexpect-no HurryInfo");
}

// Two towers of level 5 lie side by side and must stay so without granted time. With 2 s granted
// they become one of level 6, and after 3 s the grant is used up and reads false again.
TEST_F(Events, OnlyGrantedTimeMergesTheStash) {
    EnterNamed();
    Put("Stash2", 5);
    Put("Stash3", 5);
    PartsOf(Hub()).autoMerging->OnTowerChanges();
    Wait(1);
    EXPECT_EQ(LevelOn("Stash2"), 5);
    PartsOf(Hub()).autoMerging->AddAutoMergeTime(TimeSpan::FromSeconds(2), true);
    Wait(3);
    EXPECT_EQ(LevelOn("Stash2"), 6);
    EXPECT_FALSE(Player().AutoMergeWithRV());
}

TEST_F(Events, TheEventOfferOutlastsARelaunchAndEndsWhenBought) {
    // The offer is made available before joining, while the game is still on the ordinary stage.
    // The first relaunch shows that it survives on its own; the kill after the purchase shows that
    // the purchase was saved without an orderly exit.
    Tournament().SetOfferState(PackOfferAvailability::Available);
    EnterNamed();
    Relaunch();
    ASSERT_EQ(PartsOf(Hub()).offerController->CurrentOffer(), IAP_OfferID::Event_AutoSpawn);
    Play("tap StarterPack\nexpect BuyOffer 5\nwait 0.5\ntap BuyOffer\nwait 0.2\ntap Confirm\nwait 2");
    KillAndRelaunch();
    EXPECT_EQ(Tournament().OfferState(), PackOfferAvailability::Purchased);
    EXPECT_FALSE(PartsOf(Hub()).offerController->IsOfferActive());
}

TEST_F(Events, BoughtBoostsAreUsedOnce) {
    EnterNamed();
    Put("Stash2", 1);
    // The purchase is entered as counters, as though the shop had just filled them. The stage
    // takes them up once: 1 + 2 gives level 3 and 1 + 1 gives speed 2. Taken up again on later
    // frames, they would keep growing during the 3 s.
    Purchaser::IAPEventStats& bought = PartsOf(*AppController::Instance()).purchaser->ConsumableEventStatsHandler();
    bought.spawnLevels = 2;
    bought.spawnSpeed = 1;
    Wait(3);
    EXPECT_EQ(Stage().LevelRoulette(), 3);
    EXPECT_EQ(Stage().EventStageState().spawnSpeed, 2);
    EXPECT_GE(Level().towers->GetLowestLevelTower(false)->Level(), 3);
}

TEST_F(Events, ABossScoresAndItsMilestonePaysOnce) {
    EnterNamed();
    // The lesson about milestones is switched on, the tower is raised so that it can beat the
    // boss, and only then is the fight allowed to start, which Enter had held back.
    PartsOf(Hub()).tutorialController->EditState().completedMilestoneTutorial = false;
    Spot("TowerLocation2").CurrentTower->PushLevelUp(11);
    PartsOf(Hub()).towerStateController->SetFirstUnlocked(true);
    Play("expect Tracker 120\nwait 4");
    EXPECT_EQ(Tournament().PlayerContestant()->progression, BigValue(1));
    EXPECT_EQ(Tournament().FirstLockedMilestoneIndex(), 1);
    EXPECT_EQ(Stage().WaveAllZeroBased(), Stage().WaveTotal());

    // The first milestone is taught: its box is the only way on.
    Play("back\nwait 0.5\nexpect Tracker\nexpect Mirror/Finger");
    EXPECT_EQ(PartsOf(Hub()).tutorialController->CurrentTutorial(), TutorialStage::MILESTONE);

    const BigValue before = PartsOf(Hub()).premium->Balance();
    // The place is taken once, before the first tap, so the second lands on the same spot whatever
    // the first has changed. The balance may grow by one reward only.
    const Vec2 box = playtest::Sight::PointOf(Find<UI_MilestoneBox>()->GetObject());
    simulation.Tap(box);
    simulation.Tap(box);
    EXPECT_EQ(PartsOf(Hub()).premium->Balance(), before + Tournament().Settings().GetNextReward(0).amount);
    EXPECT_EQ(Tournament().CalculateMilestonesClaimed(), 1);
    EXPECT_TRUE(PartsOf(Hub()).tutorialController->HasCompletedMilestone());
    EXPECT_FALSE(PartsOf(Hub()).tutorialController->IsTutorial());
}

// On an event island the top bar's goal is the tournament's next milestone, shown as the three questions answer it
// while the cleared waves unlock the milestones one by one.
TEST_F(Events, TheGoalShownIsTheNextMilestone) {
    EnterNamed();
    const int third = Tournament().Settings().GetNextRewardWave(2);
    // The loop runs up to and including the wave of the third milestone, index 2. By then indices
    // 0 to 2 are unlocked, so the first locked one is 3. HandleWaveRewards is called by hand
    // because setting the counter alone unlocks nothing.
    for (int cleared = 0; cleared <= third; ++cleared) {
        Stage().State().waveTotal = cleared;
        Stage().HandleWaveRewards();
        const StageGoal::Shown shown = Stage().ShownGoal();
        EXPECT_EQ(shown.type, Stage().GetStageGoalType()) << cleared << " waves cleared";
        EXPECT_EQ(shown.wave, Stage().GetStageGoalWave()) << cleared << " waves cleared";
        EXPECT_EQ(shown.progress, Stage().GetStageProgress()) << cleared << " waves cleared";
    }
    EXPECT_EQ(Tournament().FirstLockedMilestoneIndex(), 3);
}

TEST_F(Events, AnAllyMilestoneShowsTheAllyAndAddsItToTheCollection) {
    EnterNamed();
    ClaimFirst(TournamentRewardType::Ally);
    Play("expect \"An ally joins you!\" 2\nwait 2\ntap AllyUnlock/Hint\nwait 2");
    // The name is read off the unlock screen before that closes, so the test does not depend on
    // which ally is given. Finding it in the collection after a relaunch proves that it was saved.
    const std::string name(Find<AllyUnlockUI>()->GetObject().Find("Face/Name")->GetComponent<Text>()->PlainText());
    Play("tap AllyUnlock/Hint\nwait 1\nexpect-no AllyUnlock");
    Relaunch();
    Play(fmt::format("tap CardsButton\nwait 1\ntap AlliesTab\nwait 0.5\nexpect \"{}\"", name));
}

TEST_F(Events, CrystalAndLootboxMilestonesPay) {
    EnterNamed();
    const BigValue before = PartsOf(Hub()).mediumCurrency->MediumCurrency();
    const int crystals = ClaimFirst(TournamentRewardType::MediumCurrency).amount;
    EXPECT_EQ(PartsOf(Hub()).mediumCurrency->MediumCurrency(), before + crystals);
    Play("wait 1\nback\nwait 1");

    // A chest goes into the queue instead of being paid as an amount, and the leaderboard has to
    // make way for it by itself within 2 s.
    ClaimFirst(TournamentRewardType::Chest);
    EXPECT_EQ(Player().LootboxQueueCount(), 1);
    Wait(2);
    EXPECT_FALSE(Find<UI_Leaderboard>());
}

TEST_F(Events, AKillAroundTheClaimNeitherLosesNorRepeatsTheReward) {
    EnterNamed();
    Tournament().AddPlayerScore(500, 0);
    simulation.Away(3 * kDay);
    // The game is killed 0, 0.2, 0.4 s and so on after the tap on Claim, until one claim has been
    // saved. Before that the queue must be empty and the window must come back; afterwards exactly
    // 3 chests are there. A claim saved in halves would break one of these checks.
    for (double played = 0; Player().TournamentsPlayed() == 0; played += 0.2) {
        ASSERT_LT(played, 3);
        EXPECT_EQ(Player().LootboxQueueCount(), 0);
        Play("expect \"Event over!\" 3\nwait 0.5\ntap Window/Claim");
        Wait(played);
        KillAndRelaunch();
    }
    EXPECT_EQ(Player().LootboxQueueCount(), 3);
    EXPECT_EQ(Tournament().CurrentTournamentState(), NotStarted);
    EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), "Stage_1");
    EXPECT_FALSE(PartsOf(*AppController::Instance()).saveGame->HasKey("EventStage_1"));
}

// Fifty points lift the player from rank 25 to 1, and the first visit to the leaderboard plays
// that climb. Opening it marks the climb as seen, so the second visit must be still.
TEST_F(Events, TheLeaderboardReplaysAClimbOnce) {
    EnterNamed();
    EXPECT_EQ(Tournament().PlayerRank(), 25);
    Tournament().AddPlayerScore(50, 0);
    EXPECT_EQ(Tournament().PlayerRank(), 1);
    Play("tap Leaderboard\nwait 0.5");
    EXPECT_TRUE(Find<UI_Leaderboard>()->IsBusyAnimating());
    Play("wait 2\nback\nwait 0.5\ntap Leaderboard\nwait 0.3");
    EXPECT_FALSE(Find<UI_Leaderboard>()->IsBusyAnimating());
}

TEST_F(Events, TheRewardIsPaidOnceAndTheFinishedStageForgotten) {
    EnterNamed();
    Tournament().AddPlayerScore(500, 0);
    // The stage is written to the save first, and the player's link to it is cleared after. This
    // leaves a finished stage that nothing refers to, and claiming the reward still has to remove
    // it.
    PartsOf(Hub()).run.SaveAll();
    Player().ClearEventStage();
    Relaunch(365 * kDay);
    ASSERT_TRUE(PartsOf(*AppController::Instance()).saveGame->HasKey("EventStage_1"));
    // Other screens may lie on top after a year, so they are sent away until the reward shows. The
    // limit of 60 played seconds keeps the loop from running on if it never does.
    while (!WaitUntil([] { return playtest::Sight::Find("\"Event over!\""); }, 1)) {
        ASSERT_LT(simulation.PlayedSeconds(), 60);
        Play("back");
    }
    Play("wait 0.5\ntap Window/Claim\nback");
    EXPECT_EQ(Player().LootboxQueueCount(), 3);
    EXPECT_EQ(Player().TournamentsPlayed(), 1u);
    EXPECT_FALSE(PartsOf(*AppController::Instance()).saveGame->HasKey("EventStage_1"));
    EXPECT_EQ(Tournament().CurrentTournamentState(), NotStarted);

    // The next one is ranked when it starts, not by the last one's scores.
    simulation.Skip((Tournament().TimeStart() - PartsOf(Hub()).clock.Now()).TotalSeconds());
    Tournament().HandleUpdate();
    EXPECT_EQ(Tournament().CurrentTournamentState(), Active);
    EXPECT_EQ(Tournament().PlayerRank(), 25);
    EXPECT_EQ(Tournament().PreviousPosition(), 25);
}

TEST_F(Events, AYearAwayIsCaughtUpAtOnceAndOverflowsNothing) {
    EnterNamed();
    Tournament().AddPlayerScore(5, 0);
    const int participants = static_cast<int>(Tournament().Contestants().size());
    // The year is spent once in the background and once with the game killed, since the two come
    // back by different ways. Both must end the tournament and keep ranks, rivals' scores and
    // earnings within plain bounds, with no number turned negative by an overflow.
    for (const bool killed : {false, true}) {
        if (killed)
            KillAndRelaunch(365 * kDay);
        else
            simulation.Away(365 * kDay);
        EXPECT_EQ(Tournament().CurrentTournamentState(), Ended);
        EXPECT_GE(Tournament().PlayerRank(), 1);
        EXPECT_LE(Tournament().PlayerRank(), participants);
        for (const Contestant& rival : Tournament().Contestants()) {
            EXPECT_GE(rival.progression, BigValue(0)) << rival.name;
            EXPECT_LT(rival.progression, BigValue(1e6)) << rival.name;
        }
        EXPECT_GE(PartsOf(Hub()).economy->offlineEarnings, BigValue(0));
        EXPECT_GE(PartsOf(Hub()).ads->boosts.timerBonusMoney, 0);
        Play("expect \"Event over!\" 5");
    }
}

TEST_F(Events, RunsAfterTheEndNeverCount) {
    simulation.Away(3 * kDay);
    const DateTime end = Tournament().TimeEnd();
    // A run still listed must end after the tournament did. The flag guards against an empty
    // success: at least one such run has to be over by now, which shows that a late run was really
    // there and was left out.
    bool endedSinceTheEnd = false;
    for (const Contestant& rival : Tournament().Contestants())
        for (const Contestant::Session& run : rival.sessions) {
            EXPECT_GT(run.EndTime(), end);
            endedSinceTheEnd |= run.EndTime() <= PartsOf(Hub()).clock.Now();
        }
    EXPECT_TRUE(endedSinceTheEnd);
}

TEST_F(Events, TheNextTournamentStartsWithNoMilestones) {
    // Three milestones unlocked and one claimed are marks that could leak into the next
    // tournament. Accepting the reward has to clear both kinds, so that both searches start at
    // index 0 again.
    for (int i = 0; i < 3; ++i) Tournament().SetMilestoneUnlocked(i);
    Tournament().SetMilestoneClaimed(0);
    simulation.Skip(3 * kDay);
    Tournament().HandleUpdate();
    ASSERT_EQ(Tournament().CurrentTournamentState(), Ended);
    Tournament().AcceptReward();
    EXPECT_EQ(Tournament().FirstLockedMilestoneIndex(), 0);
    EXPECT_EQ(Tournament().FirstClaimableMilestoneIndex(), 0);
}

TEST_F(Events, ClaimingOnTheEventStageLeavesItForGood) {
    EnterNamed();
    simulation.Away(3 * kDay);
    // The claim is made while standing on the island that is about to close, so the player must be
    // taken to the map. The relaunch then checks that nothing leads back: the ordinary stage is
    // active and the event's entry is gone.
    Play("expect \"Event over!\" 3\nwait 0.5\ntap Window/Claim\nexpect EventIsland 4");
    Relaunch();
    EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), "Stage_1");
    EXPECT_FALSE(PartsOf(*AppController::Instance()).saveGame->HasKey("EventStage_1"));
}

TEST_F(Events, AProfileThatNamesNoIslandStillPlaysTheEvent) {
    EnterNamed();
    PartsOf(Hub()).run.SaveAll();
    // Saving is blocked before the profile is edited; otherwise the running game could write its
    // own state over the change. SaveAll had to come earlier still, so that the event's progress
    // is stored.
    PartsOf(Hub()).blockSavegame = true;
    auto player = *PartsOf(*AppController::Instance())
                       .saveGame->GetObject<PlayerController::PlayerState>(PlayerController::SAVE_PlayerID);
    // No stage has this name. The event must be resumed all the same, so it cannot depend on the
    // ordinary stage being found.
    player.currentStage = "Stage_99";
    PartsOf(*AppController::Instance()).saveGame->SetObject(PlayerController::SAVE_PlayerID, player);
    AppController::Instance()->Save();
    Frame();
    KillAndRelaunch();
    EXPECT_TRUE(PartsOf(Hub()).stageActive->IsEventStage());
}

// A new player of the cohort, by input alone, from the unlock of the events to the week's reward.
class EventWeek : public GameTest {
protected:
    static GameController& Hub() { return *HubControls::Current(); }
    static TournamentController& Tournament() { return *PartsOf(Hub()).tournament; }
    static PlayerController& Player() { return *PartsOf(Hub()).playerController; }
    // Chests open at a tap and Claim takes their cards; any other screen is sent away.
    void Settle() {
        // Ends when no screen is waiting and the run goes on. The limit of 80 rounds stops it if a
        // screen keeps coming back, and the checks after it then fail.
        for (int tap = 0; tap < 80 && (PartsOf(Hub()).infoBox->infoStack || !PartsOf(Hub()).run.IsRunning()); ++tap) {
            const Ref<Object> claim = playtest::Sight::Find("Claim");
            // Claim can be found while another screen covers it; a tap would then hit the wrong
            // thing, so it has to be reachable as well.
            if (claim && playtest::Sight::IsReachable(*claim))
                Play("tap Claim\nwait 1");
            else if (playtest::Sight::Find("ChestOpening"))
                Play("tap 270,100\nwait 0.7");
            else
                Play("back\nwait 1");
        }
    }

    // The path must lead to a text on screen, as the result is used without a check. Callers open
    // the leaderboard first.
    static std::string Shown(std::string_view path) {
        return std::string(playtest::Sight::Find(path)->GetComponent<Text>()->PlainText());
    }
};

TEST_F(EventWeek, FromTheUnlockThroughTheEventToTheRewardAndTheNextOne) {
    simulation.Options().app.cohort = "StageTournament";
    Launch();
    Play("autoplay 600 until-wave 11\nexpect \"Events unlocked!\" 30\nwait 0.6\ntap Accept\nwait 1\ntap MapButton");
    Play("expect \"Event 1\" 8\nwait 1\ntap Play\nexpect \"Your name\" 10\nwait 0.6\ntap Window/Field");
    // Twenty presses are more than the offered name needs, whether it goes letter by letter or at
    // once. Confirming the empty field must then give a reason and keep the prompt open.
    for (int i = 0; i < 20; ++i) simulation.PressKey(Key::Erase);
    Play("tap Confirm\nwait 0.5\nexpect \"too short\"\nexpect \"Your name\"\ntap Window/Field");
    const std::string name = "{0}<i>Ñ日</i>";
    simulation.Type(name);
    Play("wait 0.3\ntap Confirm\nwait 1\nexpect-no \"Your name\"");
    ASSERT_TRUE(PartsOf(Hub()).stageActive->IsEventStage());
    // Kept for comparison after the autoplay: a better place is a smaller number, so the later
    // rank has to be below this one.
    const int rankOnEntry = Tournament().PlayerRank();

    Play("autoplay 300");
    Play("tap Leaderboard\nwait 3");
    EXPECT_GE(Tournament().CalculateMilestonesClaimed(), 1);
    EXPECT_LT(Tournament().PlayerRank(), rankOnEntry);
    EXPECT_EQ(Shown("Tracker/Rank"), std::to_string(Tournament().PlayerRank()));
    EXPECT_EQ(Shown("Tracker/Name"), name);
    const int lootboxes = Player().LootboxQueueCount();
    Play("back\nwait 1\naway 200000\nexpect \"Event over!\" 10\nwait 0.5");
    // The prize depends on the rank reached, so it is read from the settings and not written down
    // here. A rank without a reward gives a null pointer, which counts as 0 and stops the test,
    // since the claim would then prove nothing.
    const auto* reward = Tournament().Settings().GetReward(Tournament().PlayerRank());
    const int prize = reward ? reward->lootbox.amount : 0;
    ASSERT_GT(prize, 0) << "rank " << Tournament().PlayerRank();
    Play("tap Window/Claim\nwait 0.1");
    EXPECT_EQ(Player().LootboxQueueCount(), lootboxes + prize);
    // Backing out after the claim must not pay again, so the count of chests is compared a second
    // time.
    Play("back\nback\nwait 1");
    EXPECT_EQ(Player().LootboxQueueCount(), lootboxes + prize);
    Relaunch();
    EXPECT_EQ(Player().TournamentsPlayed(), 1u);
    EXPECT_EQ(Player().Username(), name);
    EXPECT_EQ(Tournament().CurrentTournamentState(), TournamentController::ActivityState::NotStarted);

    // One second past the start, so that the next event is certain to have begun when the game
    // looks at the clock.
    simulation.Skip((Tournament().TimeStart() - PartsOf(Hub()).clock.Now()).TotalSeconds() + 1);
    // The prize's chests are opened on the way.
    Settle();
    Play(
        "wait 1\ntap MapButton\nexpect EventIsland 8\nwait 1\ntap EventIsland\nexpect \"Event 2\" 3\nwait 1\ntap "
        "Play\nwait 3");
    EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), "EventStage_2");
    EXPECT_EQ(Tournament().CurrentTournamentState(), TournamentController::ActivityState::Active);
    // Back on the event island after the long absence, its earnings greet the player; they are claimed first.
    Play(
        "expect OfflineEarnings/Window/Claim 5\ntap OfflineEarnings/Window/Claim\nwait 2\nexpect-no "
        "OfflineEarnings/Window/Claim");

    Play("tap CardsButton\nwait 1\ntap AlliesTab\nexpect AlliesPage/Allies/Ally/Face 2");
}

using ClosedEvents = TowerTest;

// The tournament is started and the move to its stage is asked for by hand, yet neither may take
// effect: the leaderboard button stays away and the ordinary stage stays active.
TEST_F(ClosedEvents, ShowNothingOutsideTheirCohort) {
    PartsOf(Hub()).tournament->StartNewTournament();
    PartsOf(WholeHub()).run.MoveToEventStage();
    Play("wait 2\nexpect-no Leaderboard");
    EXPECT_FALSE(PartsOf(Hub()).stageActive->IsEventStage());
}

}  // namespace
}  // namespace game
