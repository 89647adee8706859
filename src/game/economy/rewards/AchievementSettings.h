#pragma once

#include "game/Prelude.h"

namespace game {

struct BaseAchievement {
    static constexpr void Describe(auto& d) { FIELDS(d, rewardBox); }

    // The name of a chest; empty for none.
    std::string rewardBox;
};

struct AchieveCount : BaseAchievement {
    static constexpr void Describe(auto& d) {
        BaseAchievement::Describe(d);
        FIELDS(d, at);
    }

    int at = 1000000;
};

// Names special chests for chosen numbers of defeated bosses. Every other boss after the first few
// pays the plain boss chest.
struct AchievementSettings {
    // Absent where the plain boss chest is due.
    std::optional<AchieveCount> GetBossReward(int bossesDefeated) const;

    void Check() const;
    static constexpr void Describe(auto& d) { FIELDS(d, noBoxesUntilXBosses, bossRewards); }

    int noBoxesUntilXBosses = 1;
    std::vector<AchieveCount> bossRewards;
};

}  // namespace game
