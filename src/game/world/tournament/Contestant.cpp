/*
 * Simulates how rivals play, by laying runs out on the clock and turning each finished run into
 * progression. A first block of runs covers the tournament's start, and later days are generated
 * when the earlier runs are used up. Scoring consumes the runs, so the same run is never counted
 * twice, and RecalculateScore keeps the result within reach of the player.
 */
#include "game/world/tournament/Contestant.h"

namespace game {

namespace {

constexpr float kMinutesPerDay = 1440;
// A contestant's habits are saved with it, so a damaged save can ask for any number.
constexpr int kMostSessionsPerDay = 100;

}  // namespace

void Contestant::GenerateFirstSession(DateTime start) {
    sessions.clear();
    nextSessionStart = start;
    if (!behaviour) return;
    maxDifference = behaviour->differenceToPlayer.GetRandom();

    const float total = behaviour->sessions.firstSessionLength.GetRandom();
    float played = 0;
    while (played < total) {
        const float length = behaviour->sessions.firstRunLength.GetRandom();
        // A length of zero or less would keep the loop from ending. The first run is accepted even
        // if it exceeds the total: with a total of 10 and a run of 12, `played` becomes 12.
        if (length <= 0 || (!sessions.empty() && played + length > total)) break;
        sessions.push_back({start, length});
        played += length;
    }
    if (sessions.empty()) return;

    // A single run that is longer than the block begins early.
    DateTime cursor = played > total ? start.AddMinutes(Random::Range(total - played, 0.0f)) : start;
    // Runs follow each other without a gap. In the case of 12 minutes against 10, the start moves
    // back by up to 2 minutes.
    for (Session& run : sessions) {
        run.start = cursor;
        cursor = run.EndTime();
    }
    nextSessionStart = sessions.front().start.AddMinutes(sessions.back().length);
}

void Contestant::GenerateNewSessions() {
    // Takes the day's start and moves `nextSessionStart` on by a day, even if the day turns out to
    // have no runs.
    DateTime cursor = std::exchange(nextSessionStart, nextSessionStart.AddDays(1));
    sessions.clear();
    const int count = behaviour ? std::min(behaviour->sessions.perDayAmount.GetRandom(), kMostSessionsPerDay) : 0;
    if (count < 1) return;

    const MinMaxFloat& runLength = behaviour->sessions.runLength;
    // Caps a run at its even share of the day: 48 runs get at most 30 minutes each, even if the
    // settings allow 45.
    const float longest = std::min(kMinutesPerDay / static_cast<float>(count), runLength.max);
    float idle = kMinutesPerDay;
    sessions.resize(count);
    for (Session& run : sessions) {
        run.length = Random::Range(runLength.min, longest);
        idle -= run.length;
    }
    for (Session& run : sessions) {
        // Gaps are drawn from the idle time still left. Two runs of 60 minutes leave 1320; a first
        // gap of 300 leaves at most 1020 for the second.
        const float gap = Random::Range(0.0f, idle);
        idle -= gap;
        run.start = cursor.AddMinutes(gap);
        cursor = run.EndTime();
    }
}

BigValue Contestant::CalculateAddedScore(DateTime time) {
    BigValue added;
    if (!behaviour) return added;
    // Sessions are played day by day, and a damaged save can date the next one centuries back.
    constexpr double kLongestCatchUpDays = 400;
    nextSessionStart = std::max(nextSessionStart, time.AddDays(-kLongestCatchUpDays));
    // Each pass counts the ended runs and, if none remain, lays out the next day. It stops at a
    // run still to end, or at a day without runs.
    do {
        const auto ended = std::erase_if(sessions, [time](const Session& run) { return run.EndTime() <= time; });
        for (std::size_t i = 0; i < ended; ++i) added += behaviour->progressionPerRun.GetRandom();
        if (!sessions.empty()) break;
        GenerateNewSessions();
    } while (!sessions.empty());
    return added;
}

void Contestant::RecalculateScore(DateTime now, DateTime time, const BigValue& playerScore) {
    if (isPlayer || lastCheck >= now) return;
    // With the player at 50 and a difference of 20, a rival at 65 who earns 10 stops at 70. The
    // excess is lost, since its runs are already used up.
    progression = BigValue::Min(progression + CalculateAddedScore(time), playerScore + maxDifference);
    lastCheck = now;
}

}  // namespace game
