/*
 * Logs one sample name from the configured generator type, storing nothing.
 */
#include "game/world/tournament/UserInteractions.h"

namespace game {

void UserInteractions::TestPlayerName() const {
    Log::Info("Test PlayerName: " + NameGenerator::GetRandomPlayerName(playerNameGenerator, false));
}

}  // namespace game
