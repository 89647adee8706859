#pragma once

#include "game/Prelude.h"
#include "game/base/identity/PackOfferAvailability.h"
#include "game/world/tournament/Contestant.h"

namespace game {

// The saved record of the one tournament that the player is in: its window, its contestants and its milestones.
struct TournamentState {
    static constexpr std::string_view SAVE_Tournaments = "tournaments";

    struct MilestoneState {
        static constexpr void Describe(auto& d) { FIELDS(d, unlocked, shownUnlockSequence, claimed); }

        bool unlocked = false;
        bool shownUnlockSequence = false;
        bool claimed = false;
    };

    bool HasContestants() const { return !contestants.empty(); }
    // Null when there is none.
    const Contestant* FindPlayerContestant() const;
    Contestant* FindPlayerContestant() { return const_cast<Contestant*>(std::as_const(*this).FindPlayerContestant()); }
    const Contestant* GetContestant(int id) const;
    // Lowest first.
    std::vector<Contestant> GetSortedContestants() const;
    // The player wins ties. 0 without a player.
    int CalculatePlayerRank() const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, shownTournamentStart, rewarded, currentTournament, timeStart, timeEnd, contestants, reward,
               runsPlayed);
        FIELDS(d, milestones, previousPosition, shownRankChange, offerState);
    }

    bool shownTournamentStart = false;
    bool rewarded = false;
    std::optional<TournamentSettings::Tournament> currentTournament;
    DateTime timeStart;
    DateTime timeEnd;
    std::vector<Contestant> contestants;
    std::optional<TournamentSettings::TournamentRewardData> reward;
    int runsPlayed = 0;
    std::vector<MilestoneState> milestones;
    // The player's rank before the last ranking.
    int previousPosition = 0;
    bool shownRankChange = false;
    PackOfferAvailability offerState = PackOfferAvailability::NotYet;
};

}  // namespace game
