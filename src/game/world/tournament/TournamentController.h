#pragma once

#include "game/Prelude.h"
#include "game/base/PersistedGameBehaviour.h"
#include "game/base/interfaces/ITournamentPlayer.h"
#include "game/world/tournament/TournamentState.h"

namespace game {

class PlayerController;

// Runs the player's tournament in the battle: where it stands by the clock, the ranking, the milestones and the
// reward. Accepting the reward starts the next one.
class TournamentController : public PersistedGameBehaviour<TournamentState> {
public:
    HUB_PARTS(playerController, clock, gameSettings);
    using Contestant = game::Contestant;
    using ContestantScore = game::ContestantScore;
    using MilestoneState = TournamentState::MilestoneState;
    using TournamentRewardData = TournamentSettings::TournamentRewardData;

    NESTED_ENUM(ActivityState, NotStarted, Active, Ended, Claimed);

    void Initialize(GameController& controller, ITournamentPlayer& profile);
    void HandleUpdate() override;
    void UpdateTournamentState();
    void StartNewTournament();
    void CompleteTournament() { StartNewTournament(); }

    const TournamentSettings& Settings() const;
    const std::optional<TournamentSettings::Tournament>& CurrentTournament() const { return state.currentTournament; }
    // The texts and the stage id of the current tournament; null without one.
    const TournamentSettings::TournamentInfo* CurrentInfo() const;
    const std::string* CurrentStageName() const;
    ActivityState CurrentTournamentState() const { return activity; }
    bool IsTournamentActive() const { return activity == ActivityState::Active; }
    DateTime TimeStart() const { return state.timeStart; }
    DateTime TimeEnd() const { return state.timeEnd; }
    // Negative after the end.
    TimeSpan TimeLeft() const;

    PackOfferAvailability OfferState() const { return state.offerState; }
    void SetOfferState(PackOfferAvailability value) { Change().offerState = value; }
    bool ShownTournamentStart() const { return state.shownTournamentStart; }
    void SetShownTournamentStart(bool value) { Change().shownTournamentStart = value; }
    int RunsPlayed() const { return state.runsPlayed; }
    void AddRun() { ++Change().runsPlayed; }

    // Scores and the ranking. Ranks count from 1, and are 0 before there is a ranking.
    void AddPlayerScore(const BigValue& progression, const BigValue& score);
    // Lets the others play up to now, without ranking them again.
    void UpdateContestants();
    void GenerateLatestScores();
    void UpdateLatestScores(const BigValue& playerProgression, const BigValue& playerScore);
    int UpdatePlayerRank();
    const std::vector<Contestant>& Contestants() const { return state.contestants; }
    const Contestant* PlayerContestant() const { return state.FindPlayerContestant(); }
    std::string GetContestantName(int id) const;
    // Highest first.
    const std::vector<ContestantScore>& LatestScores() const { return latestScores; }
    int PlayerRank() const { return playerRank; }
    int PreviousPosition() const { return state.previousPosition; }
    bool ShownRankChange() const { return state.shownRankChange; }
    void SetShownRankChange(bool value) { Change().shownRankChange = value; }

    // Milestones.
    void InitializeMilestones();
    int FirstLockedMilestoneIndex() const { return firstLockedMilestoneIndex; }
    int FirstClaimableMilestoneIndex() const { return firstClaimableMilestoneIndex; }
    int CalculateMilestonesClaimed() const;
    MilestoneState GetMilestoneState(int milestoneIndex);
    void SetMilestoneUnlocked(int index) { MarkMilestone(index, &MilestoneState::unlocked); }
    void SetMilestoneUnlockShown(int index) { MarkMilestone(index, &MilestoneState::shownUnlockSequence); }
    void SetMilestoneClaimed(int index) { MarkMilestone(index, &MilestoneState::claimed); }

    // Null before the end, and for a rank that wins nothing. The first call fixes it.
    const TournamentRewardData* GetReward();
    // Queues the rank's chests and starts the next tournament. False when there were no chests.
    bool AcceptReward();

    bool LoadData() override;

protected:
    std::string_view PersistedFieldName() const override { return TournamentState::SAVE_Tournaments; }
    void OnInitialize() override;

private:
    using GameBehaviour::Initialize;

    TournamentState& Change() { return SetDirty(), state; }
    ActivityState CalculateState() const;
    void FillContestantList();
    void RankAfresh();
    void SortAndRank();
    void MarkMilestone(int index, bool MilestoneState::*flag);
    int FirstMilestoneWithout(bool MilestoneState::*flag);

    // The profile, which lives as long as the battle.
    ITournamentPlayer* player = nullptr;
    ActivityState activity = ActivityState::NotStarted;
    bool wasTournamentActive = false;
    std::vector<ContestantScore> latestScores;
    int playerRank = 0;
    int firstLockedMilestoneIndex = -1;
    int firstClaimableMilestoneIndex = -1;
};

}  // namespace game
