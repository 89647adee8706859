#pragma once

#include "game/Prelude.h"
#include "game/world/tournament/TournamentSettings.h"

namespace game {

// One entry of a tournament. All but the player are simulated: they play runs that are laid out on the clock a day at
// a time, and each finished run adds to their progression.
struct Contestant {
    struct Session {
        DateTime EndTime() const { return start.AddMinutes(length); }
        static constexpr void Describe(auto& d) { FIELDS(d, start, length); }

        DateTime start;
        // Minutes.
        float length = 0;
    };

    // The burst of play at the tournament's start.
    void GenerateFirstSession(DateTime start);
    // The day that begins at `nextSessionStart`.
    void GenerateNewSessions();
    // Uses up the runs that have ended by then.
    BigValue CalculateAddedScore(DateTime time);
    BigValue CalculateEndScore(DateTime time) {
        return isPlayer ? BigValue() : progression + CalculateAddedScore(time);
    }
    // Counts the runs up to `time`, but stays within reach of the player.
    void RecalculateScore(DateTime now, DateTime time, const BigValue& playerScore);

    static constexpr void Describe(auto& d) {
        FIELDS(d, isPlayer, behaviour, id, name, progression, score, maxDifference, nextSessionStart, sessions,
               lastCheck);
    }

    bool isPlayer = false;
    std::optional<TournamentSettings::TournamentBehaviour> behaviour;
    int id = -1;
    std::string name = "Contestant";
    // What the ranking goes by.
    BigValue progression;
    BigValue score;
    BigValue maxDifference;
    DateTime nextSessionStart;
    // The runs not counted yet.
    std::vector<Session> sessions;
    DateTime lastCheck;
};

// One row of the ranking.
struct ContestantScore {
    BigValue Progression() const { return progression + addedProgression; }
    BigValue Score() const { return score + addedScore; }

    int id = -1;
    bool isPlayer = false;
    BigValue progression;
    BigValue addedProgression;
    BigValue score;
    BigValue addedScore;
};

}  // namespace game
