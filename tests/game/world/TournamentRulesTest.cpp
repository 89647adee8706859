/*
 * Checks tournament rules directly, without playing through the game: which window a player gets
 * next, how a rival gains score over time and how generated names stay distinct. The fixture
 * supplies small settings and one rival, which tests adjust before calling a rule. Scoring is
 * stateful: sessions are generated first and score calls then use up runs, so the order of calls
 * matters.
 */
#include "game/base/values/TimeFormatter.h"
#include "game/world/tournament/NameGenerator.h"
#include "game/world/tournament/TournamentState.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Day = TournamentSettings::TournamentSpan::Day;

class TournamentRules : public EngineTest {
protected:
    TournamentRules() {
        settings.firstTournamentLength = TimeSpan::FromDays(2);
        settings.availableTournaments = {{.stage = 1}, {.stage = 2}, {.stage = 3}};
        settings.tournaments = {{{Day::Monday, 18, 0}, TimeSpan::FromDays(3)}};

        TournamentSettings::TournamentBehaviour& steady = rival.behaviour.emplace();
        // Equal lower and upper bounds leave nothing to chance, so tests can expect exact scores.
        steady.progressionPerRun = {1, 1};
        steady.differenceToPlayer = {8, 8};
        steady.sessions = {{1, 2}, {5, 5}, {10, 10}, {3, 3}};
    }

    // Monday is the 5th.
    static DateTime January(int day, int hour, int minute = 0) {
        return {2026, 1, day, hour, minute, 0, DateTimeKind::Utc};
    }

    TournamentSettings settings;
    Contestant rival;
};

TEST_F(TournamentRules, TheNextWindowDependsOnHowManyWerePlayed) {
    struct Case {
        unsigned played;
        DateTime now, start;
        int stage;
    };
    // The weekly window runs from Monday the 5th to Thursday the 8th, both at 18:00. On the 7th, a
    // player with one tournament behind them waits for the 12th, while one with two joins the
    // running window. The start counts as inside, the end as outside. Stages wrap around: after 3
    // played comes stage 1 again.
    for (const Case& each : {Case{0, January(7, 10), January(7, 10), 1},
                             {1, January(7, 10), January(12, 18), 2},
                             {1, January(5, 18), January(5, 18), 2},
                             {1, January(5, 10), January(5, 18), 2},
                             {2, January(7, 10), January(5, 18), 3},
                             {2, January(5, 10), January(5, 18), 3},
                             {3, January(8, 18), January(12, 18), 1}}) {
        const auto state = settings.CreateNewState(each.played, each.now);
        EXPECT_EQ(state->timeStart, each.start) << each.played << " at " << each.now.ToString();
        EXPECT_EQ((state->timeEnd - state->timeStart).Days(), each.played == 0 ? 2 : 3);
        EXPECT_EQ(state->currentTournament->stage, each.stage);
    }

    Allow("There are no available tournament spans");
    settings.tournaments.clear();
    EXPECT_FALSE(settings.CreateNewState(1, January(5, 0)));
}

TEST_F(TournamentRules, CountdownsShowWholeHours) {
    const TimeFormatting formatting;
    EXPECT_EQ(TimeFormatter::Format(formatting, TimeSpan::FromMinutes(105), true), "01:45:00");
    EXPECT_EQ(TimeFormatter::Format(formatting, TimeSpan::FromHours(50.5), true), "50:30:00");
}

TEST_F(TournamentRules, MilestoneStepsAddUpAndTheLastRepeats) {
    EXPECT_EQ(settings.GetNextRewardWave(2), 10);
    settings.rewardWaves = {3, 5, 10};
    // Index 1 is 3 + 5 = 8 and index 2 is 18. Index 4 lies past the list and adds the last step
    // twice more: 18 + 10 + 10 = 38.
    for (const auto& [index, wave] : {std::pair{0, 3}, {1, 8}, {2, 18}, {4, 38}})
        EXPECT_EQ(settings.GetNextRewardWave(index), wave);
}

TEST_F(TournamentRules, ARunCountsFromTheMomentItEnds) {
    rival.GenerateFirstSession(January(5, 0));
    ASSERT_EQ(rival.sessions.size(), 3u);
    EXPECT_EQ(rival.nextSessionStart, January(5, 0, 3));
    // A call returns only what was gained since the one before. A tick short of 0:06 just the run
    // that ended at 0:03 counts; the next call adds the run ending at 0:06.
    EXPECT_EQ(rival.CalculateAddedScore(January(5, 0, 6).AddTicks(-1)), BigValue(1));
    EXPECT_EQ(rival.CalculateAddedScore(January(5, 0, 6)), BigValue(1));
    // The third run, and one for each of three hundred days.
    EXPECT_NEAR(rival.CalculateAddedScore(January(5, 0, 3).AddDays(300)).ToDouble(), 301, 0.001);
}

TEST_F(TournamentRules, AnEndScoreUsesUpTheRunsButKeepsNothing) {
    rival.GenerateFirstSession(January(5, 0));
    rival.progression = 2;
    // The 2 already held plus the two runs ended by 0:06; taking those from three sessions leaves
    // one.
    EXPECT_EQ(rival.CalculateEndScore(January(5, 0, 6)), BigValue(4));
    EXPECT_EQ(rival.progression, BigValue(2));
    EXPECT_EQ(rival.sessions.size(), 1u);
    EXPECT_EQ(Contestant{.isPlayer = true}.CalculateEndScore(January(9, 0)), BigValue(0));
}

TEST_F(TournamentRules, ARivalStaysWithinReachOfThePlayer) {
    rival.GenerateFirstSession(January(5, 0));
    rival.progression = 20;
    // The ceiling is the player's 5 plus a difference of 8, so 20 drops to 13.
    rival.RecalculateScore(January(6, 0), January(6, 0), 5);
    EXPECT_EQ(rival.progression, BigValue(13));
    rival.RecalculateScore(January(6, 0), January(6, 0), 0);
    EXPECT_EQ(rival.progression, BigValue(13)) << "one update to a moment";
}

TEST_F(TournamentRules, EmptyBehavioursPlayNoRuns) {
    rival.behaviour->sessions = {{0, 0}, {5, 5}, {10, 10}, {0, 0}};
    // The first pass has ranges of zero, the second no behaviour at all.
    for (int pass = 0; pass < 2; ++pass) {
        rival.GenerateFirstSession(January(5, 0));
        EXPECT_EQ(rival.nextSessionStart, January(5, 0));
        EXPECT_EQ(rival.CalculateAddedScore(January(9, 0)), BigValue(0));
        rival.behaviour.reset();
    }
}

TEST_F(TournamentRules, NamesAreNotHandedOutTwice) {
    using namespace NameGenerator;
    std::set<std::string> tags;
    for (int i = 0; i < 300; ++i) tags.insert(GetRandomPlayerName(NameType::RandomTag));
    EXPECT_EQ(tags.size(), 300u);
    EXPECT_THAT(GetRandomPlayerName(NameType::DefaultPlayer), testing::MatchesRegex("Player[0-9]{6}"));
    EXPECT_EQ(GetRandomPlayerName(NameType::MAXIMUM), "Name Error");

    FlushNameCache();
    AddToNameCache("Oldest");
    EXPECT_TRUE(Contains("oLDEST"));
    // With "Oldest" this makes one entry more than the cache holds. Repeats must take a slot each
    // for it to be pushed out.
    for (std::size_t i = 0; i < CACHE_SIZE; ++i) AddToNameCache("Newer");
    EXPECT_FALSE(Contains("Oldest"));
}

}  // namespace
}  // namespace game
