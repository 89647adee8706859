#pragma once

#include "game/Prelude.h"
#include "game/base/identity/LootBoxType.h"
#include "game/base/identity/TournamentType.h"
#include "game/base/values/BigValue.h"
#include "game/base/values/MinMax.h"
#include "game/base/values/TimeSpanSerializable.h"

namespace game {

struct TournamentState;

// Everything that tournaments are made of: when they run, who takes part and what they pay. It also schedules the
// next one. Days and hours are UTC.
struct TournamentSettings {
    // How one sort of simulated contestant plays.
    struct TournamentBehaviour {
        // Lengths are minutes.
        struct Sessions {
            static constexpr void Describe(auto& d) {
                FIELDS(d, perDayAmount, runLength, firstSessionLength, firstRunLength);
            }

            MinMaxInt perDayAmount{1, 5};
            MinMaxFloat runLength{2, 15};
            MinMaxFloat firstSessionLength{20, 60};
            MinMaxFloat firstRunLength{0.5f, 3};
        };

        static constexpr void Describe(auto& d) {
            FIELDS(d, aiName, progressionPerRun, headStart, differenceToPlayer, sessions);
        }

        std::string aiName;
        MinMaxFloat progressionPerRun;
        MinMaxFloat headStart;
        // How far ahead of the player it may get.
        MinMaxFloat differenceToPlayer{1, 10};
        Sessions sessions;
    };

    struct TournamentInfo {
        const std::string& Unit() const { return unit.Text(); }
        const std::string& Objective() const { return objective.Text(); }
        static constexpr void Describe(auto& d) { FIELDS(d, type, unit, objective); }

        TournamentType type = TournamentType::BossAutoSpawn;
        Term unit{"Unit"};
        Term objective{"Capture Units"};
    };

    // Of a milestone.
    struct WaveReward {
        bool ShowAmount() const {
            return type == TournamentRewardType::Gems || type == TournamentRewardType::MediumCurrency;
        }
        static constexpr void Describe(auto& d) { FIELDS(d, type, amount, lootbox); }

        TournamentRewardType type = TournamentRewardType::None;
        int amount = 50;
        LootBoxType lootbox = LootBoxType::Boss_Defeated;
    };

    struct Tournament {
        EventStageType StageType() const { return static_cast<EventStageType>(stage); }
        static constexpr void Describe(auto& d) { FIELDS(d, type, stage, aiScoreMultiplier); }

        TournamentType type = TournamentType::BossAutoSpawn;
        int stage = 1;
        BigValue aiScoreMultiplier{1};
    };

    // A weekly window.
    struct TournamentSpan {
        NESTED_ENUM(Day, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

        struct StartTime {
            static constexpr void Describe(auto& d) { FIELDS(d, day, hour, minute); }

            Day day = Day::Monday;
            int hour = 0;
            int minute = 0;
        };

        static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, startTime, length); }

        StartTime startTime;
        TimeSpanSerializable length;
    };

    // Of a final rank.
    struct TournamentRewardData {
        struct LootboxDrop {
            static constexpr void Describe(auto& d) { FIELDS(d, lootbox, amount); }

            LootBoxType lootbox = LootBoxType::Beginner;
            int amount = 2;
        };

        std::string ToString() const { return Format("Place: {0}", place); }
        static constexpr void Describe(auto& d) { FIELDS(d, place, lootbox); }

        int place = 1;
        LootboxDrop lootbox;
    };

    struct EventStageInfo {
        static constexpr void Describe(auto& d) { FIELDS(d, type, name); }

        EventStageType type = EventStageType::BossAutoSpawn_1_YingYang;
        std::string name;
    };

    // The lookups that answer a pointer answer null when there is no such entry.
    const TournamentBehaviour* GetRandomBehaviour() const;
    float GetRandomHeadstart() const;
    const TournamentRewardData* GetReward(int position) const;
    const TournamentInfo* GetInfo(TournamentType type) const;
    // The stage's id, which is also the key of its saved record.
    const std::string* GetEventStageName(EventStageType type) const;

    // The cleared waves that unlock a milestone, and what it pays. Milestones count from 0.
    int GetNextRewardWave(int rewardsGiven) const;
    WaveReward GetNextReward(int rewardsGiven) const;

    const Tournament* GetNextTournament(unsigned played) const;
    const TournamentSpan* GetNextTournamentSpan(DateTime now) const;
    const TournamentSpan* FindOverlappingTournament(DateTime now) const;
    // Seconds from now to the span's next start, or to its start of this week.
    static int CalculateTournamentOffset(DateTime now, const TournamentSpan& span, bool forward);
    // Without contestants yet.
    std::optional<TournamentState> CreateNewState(unsigned tournamentsPlayed, DateTime now) const;

    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, aiBehaviours, tournamentInfo, rewardWaves, waveRewards, tournaments, participants);
        FIELDS(d, availableTournaments, firstTournament, firstTournamentLength, rewards, eventNames);
    }

    std::vector<TournamentBehaviour> aiBehaviours;
    std::vector<TournamentInfo> tournamentInfo;
    // The waves from one milestone to the next; the last step repeats.
    std::vector<int> rewardWaves;
    // Used in a cycle.
    std::vector<WaveReward> waveRewards;
    std::vector<TournamentSpan> tournaments;
    // The player included.
    int participants = 0;
    std::vector<Tournament> availableTournaments;
    Tournament firstTournament;
    TimeSpanSerializable firstTournamentLength;
    std::vector<TournamentRewardData> rewards;
    std::vector<EventStageInfo> eventNames;
};

}  // namespace game
