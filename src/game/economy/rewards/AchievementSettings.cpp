/*
 * Looks up the special chest for an exact count of defeated bosses and checks that the rows
 * ascend.
 */
#include "game/economy/rewards/AchievementSettings.h"

namespace game {

std::optional<AchieveCount> AchievementSettings::GetBossReward(int bossesDefeated) const {
    // A row without a chest name means no chest at all, unlike nullopt, which means the plain one.
    // With the default of 1, the first boss gives none.
    if (bossesDefeated <= noBoxesUntilXBosses) return AchieveCount{};
    for (const AchieveCount& row : bossRewards)
        if (row.at == bossesDefeated) return row;
    return std::nullopt;
}

void AchievementSettings::Check() const {
    const auto isEarlier = [](const AchieveCount& a, const AchieveCount& b) { return a.at < b.at; };
    Require(std::is_sorted(bossRewards.begin(), bossRewards.end(), isEarlier),
            "the boss rewards must be in ascending order");
}

}  // namespace game
