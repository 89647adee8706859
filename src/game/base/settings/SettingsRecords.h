#pragma once

#include "game/Prelude.h"

// The small groups of plain values inside GameSettings.
namespace game {

struct BonusPickupSettings {
    static constexpr void Describe(auto& d) {
        FIELDS(d, mediumCurrencyBagShowDuration, rouletteBagShowDuration, mediumCurrencyBagUnlockWave);
    }

    // Seconds until an untouched bag closes.
    float mediumCurrencyBagShowDuration = 10;
    float rouletteBagShowDuration = 10;
    // Counted from 1.
    int mediumCurrencyBagUnlockWave = 9;
};

struct FTUESettings {
    static constexpr void Describe(auto& d) { FIELDS(d, waveBoosterIndicatorShow); }

    // Waves to clear before the boost indicators show.
    int waveBoosterIndicatorShow = 8;
};

struct ReimbursementSettings {
    static constexpr void Describe(auto& d) { FIELDS(d, towerReimbursementCount); }

    // A lost layout is paid back as the price of this many towers.
    int towerReimbursementCount = 250;
};

// The tower hits that a boss must take to be labelled hard or impossible.
struct TopUISettings {
    static constexpr void Describe(auto& d) { FIELDS(d, HitsHard, HitsImpossible); }

    int HitsHard = 1;
    int HitsImpossible = 1;
};

struct TournamentUISettings {
    static constexpr void Describe(auto& d) { FIELDS(d, liveUpdateTopBar); }

    bool liveUpdateTopBar = false;
};

// The reminder to fight a boss again.
struct TutorialSettings {
    static constexpr void Describe(auto& d) { FIELDS(d, textBossRetry, bossRetryRemindInterval, bossRetryRemindCount); }

    Term textBossRetry{"ftueBossRetry"};
    int bossRetryRemindInterval = 2;
    int bossRetryRemindCount = 2;
};

NAMED_ENUM(LeaderboardAnimationType, None, Particles, OpenMenu);

struct UISettings {
    struct LeaderboardSettings {
        static constexpr void Describe(auto& d) { FIELDS(d, contestantPaddingBottom, generalAnimation); }

        int contestantPaddingBottom = 2;
        LeaderboardAnimationType generalAnimation = LeaderboardAnimationType::OpenMenu;
    };

    static constexpr void Describe(auto& d) { FIELDS(d, leaderboard); }

    LeaderboardSettings leaderboard;
};

}  // namespace game
