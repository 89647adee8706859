/*
 * Looks up tournament data and works out when the next tournament runs. CreateNewState ties the
 * scheduling together: it picks a tournament by how many were played, picks a weekly span, and
 * turns that span into a start and an end around the given time. The span helpers share one
 * measure, the time elapsed since the span's start day and time, so they agree on where a week
 * begins. Nothing here changes the settings, and lookups return pointers into their vectors, which
 * hold only while those vectors stay unchanged.
 */
#include "game/world/tournament/TournamentSettings.h"

#include "game/base/DevLog.h"
#include "game/world/tournament/TournamentState.h"

namespace game {

namespace {

using Span = TournamentSettings::TournamentSpan;

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;

template <class Entry, class Key>
const Entry* FindBy(const std::vector<Entry>& entries, Key Entry::*field, Key key) {
    const auto found = algo::Find(entries, key, field);
    return found == entries.end() ? nullptr : &*found;
}

// Adding 7 keeps the remainder from going negative: Sunday (0) with a Friday start (5) gives 2.
// The result is 0 to 6.
int DaysSinceStart(DateTime now, const Span& span) {
    return (static_cast<int>(now.DayOfWeek()) + 7 - static_cast<int>(span.startTime.day)) % 7;
}

// In whole minutes. Negative on the start day before the start.
int SecondsSinceStart(DateTime now, const Span& span) {
    return DaysSinceStart(now, span) * kSecondsPerDay + (now.Hour() - span.startTime.hour) * 3600 +
           (now.Minute() - span.startTime.minute) * 60;
}

}  // namespace

void TournamentSettings::Check() const {
    Require(participants >= 1, "the player is a participant too");
    Require(!aiBehaviours.empty(), "contestants need at least one behaviour");
    Require(firstTournamentLength.ticks > 0, "the first tournament needs a length");
    // Positive steps keep the milestone waves strictly rising. An empty list passes, and
    // GetNextRewardWave then uses its default step.
    Require(algo::AllOf(rewardWaves, [](int step) { return step > 0; }), "milestones must be at least a wave apart");
    Require(GetEventStageName(firstTournament.StageType()), "the first tournament's stage has no name");
    for (const Tournament& tournament : availableTournaments)
        Require(GetEventStageName(tournament.StageType()), "a tournament's stage has no name");
}

const TournamentSettings::TournamentBehaviour* TournamentSettings::GetRandomBehaviour() const {
    if (!aiBehaviours.empty()) return &aiBehaviours[Random::Range(0, static_cast<int>(aiBehaviours.size()))];
    DevLog::LogError(this, "the behaviour list is empty, this should not happen.");
    return nullptr;
}

// Draws a behaviour of its own, so the result is not tied to one drawn earlier.
float TournamentSettings::GetRandomHeadstart() const {
    const TournamentBehaviour* behaviour = GetRandomBehaviour();
    return behaviour ? behaviour->headStart.GetRandom() : 0;
}

const TournamentSettings::TournamentRewardData* TournamentSettings::GetReward(int position) const {
    return FindBy(rewards, &TournamentRewardData::place, position);
}

const TournamentSettings::TournamentInfo* TournamentSettings::GetInfo(TournamentType type) const {
    return FindBy(tournamentInfo, &TournamentInfo::type, type);
}

const std::string* TournamentSettings::GetEventStageName(EventStageType type) const {
    const EventStageInfo* info = FindBy(eventNames, &EventStageInfo::type, type);
    return info ? &info->name : nullptr;
}

int TournamentSettings::GetNextRewardWave(int rewardsGiven) const {
    constexpr int kDefaultStep = 5;
    if (rewardWaves.empty()) return rewardsGiven * kDefaultStep;
    int wave = rewardWaves.front();
    // With steps 5 and 10, milestones 0, 1 and 2 fall on waves 5, 15 and 25; the clamped index
    // repeats the last step.
    for (int i = 1; i <= rewardsGiven; ++i) wave += rewardWaves[std::min<std::size_t>(i, rewardWaves.size() - 1)];
    return wave;
}

TournamentSettings::WaveReward TournamentSettings::GetNextReward(int rewardsGiven) const {
    return waveRewards.empty() ? WaveReward() : waveRewards[rewardsGiven % waveRewards.size()];
}

const TournamentSettings::Tournament* TournamentSettings::GetNextTournament(unsigned played) const {
    if (played == 0) return &firstTournament;
    // The count is not shifted for the first tournament, so with three entries the cycle begins at
    // index 1 and reaches index 0 after three played.
    return availableTournaments.empty() ? nullptr : &availableTournaments[played % availableTournaments.size()];
}

int TournamentSettings::CalculateTournamentOffset(DateTime now, const Span& span, bool forward) {
    // The remainder turns a full week into 0 when the span starts in this very minute. An hour
    // before the start, elapsed is -3600 and the result is 3600.
    if (forward) return (kSecondsPerWeek - SecondsSinceStart(now, span)) % kSecondsPerWeek;
    const DateTime start =
        now.Date().AddDays(-DaysSinceStart(now, span)).AddHours(span.startTime.hour).AddMinutes(span.startTime.minute);
    return static_cast<int>((start - now).TotalSeconds());
}

const Span* TournamentSettings::GetNextTournamentSpan(DateTime now) const {
    const auto soonest = algo::MinElement(
        tournaments, {}, [now](const Span& span) { return CalculateTournamentOffset(now, span, true); });
    return soonest == tournaments.end() ? nullptr : &*soonest;
}

const Span* TournamentSettings::FindOverlappingTournament(DateTime now) const {
    const Span* running = nullptr;
    // There is no early exit, so the last matching span in the list wins.
    for (const Span& span : tournaments)
        if (span.length.Span().TotalSeconds() > SecondsSinceStart(now, span)) running = &span;
    return running;
}

std::optional<TournamentState> TournamentSettings::CreateNewState(unsigned tournamentsPlayed, DateTime now) const {
    const Tournament* tournament = GetNextTournament(tournamentsPlayed);
    if (!tournament) {
        DevLog::LogWarning(this, "There are no available tournaments");
        return std::nullopt;
    }

    TournamentState state;
    state.currentTournament = *tournament;
    state.timeStart = now;
    state.timeEnd = now + firstTournamentLength;
    // The first tournament starts at once and needs no weekly span; for later ones both times are
    // replaced below.
    if (tournamentsPlayed == 0) return state;

    // The second tournament always waits for a start; later ones may join a window that is open.
    const Span* running = tournamentsPlayed > 1 ? FindOverlappingTournament(now) : nullptr;
    const Span* span = running ? running : GetNextTournamentSpan(now);
    if (!span) {
        DevLog::LogError(this, "There are no available tournament spans");
        return std::nullopt;
    }
    // A joined window keeps its original start, so less time is left. With a two-day span from
    // Friday 12:00, joining on Saturday 12:00 gives an offset of -86400 and an end on Sunday
    // 12:00.
    state.timeStart = now.AddSeconds(CalculateTournamentOffset(now, *span, !running));
    state.timeEnd = state.timeStart + span->length;
    return state;
}

}  // namespace game
