/*
 * Hands out boss chests by comparing the player's boss count with the count stored as paid, so
 * calling again at the same count gives nothing.
 */
#include "game/battle/stage/BossLootboxes.h"

#include "game/cards/chests/LootBoxData.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/hub/GameSettings.h"
#include "game/world/PlayerController.h"

namespace game {

void BossLootboxes::DropForCount(bool givebox) {
    const int count = player.BossesDefeated();
    if (count <= paid.CountBossesDefeated()) return;

    if (givebox) {
        if (const auto row = settings.achievements->GetBossReward(count))
            player.AddLootboxName(row->rewardBox);
        else
            Drop();
    }
    // Jumps straight to the current count: going from 3 to 5 pays for 5 alone.
    paid.SetCountBossesDefeated(count);
}

void BossLootboxes::Drop() {
    player.AddLootboxName(settings.lootboxes->bossDefeatedBox->name);
}

}  // namespace game
