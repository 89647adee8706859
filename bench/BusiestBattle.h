#pragma once

#include "playtest/Simulation.h"

namespace bench {

// The first island with a tower of the busiest cards on every spot, and creeps that neither die nor move on (thirty
// make the heaviest steady frame that the game has; however many there are, they spread over the same stretch of
// road). Saves are blocked from then on.
void StartBusiestBattle(playtest::Simulation& simulation, int creepCount = 30);

}  // namespace bench
