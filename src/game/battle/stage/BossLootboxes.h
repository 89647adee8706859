#pragma once

#include "game/Prelude.h"

namespace game {

class AchievementController;
class PlayerController;
class GameSettings;

// The chests that defeated bosses give: the player's boss count against the count already paid and the boss table.
class BossLootboxes {
public:
    BossLootboxes(PlayerController& player, AchievementController& paid, const GameSettings& settings)
        : player(player), paid(paid), settings(settings) {}

    // The chest for the boss count the player has reached, from the boss table, unless that count was paid; the count
    // is marked paid either way, so a count without a chest is never paid later.
    void DropForCount(bool givebox);
    // The plain boss chest, which the bosses of endless invasions give every time.
    void Drop();

private:
    PlayerController& player;
    AchievementController& paid;
    const GameSettings& settings;
};

}  // namespace game
