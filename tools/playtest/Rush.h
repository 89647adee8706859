#pragma once

#include "playtest/Simulation.h"

namespace playtest {

// Autoplay for which every creep falls soon after it appears, so that the late game is reached whatever the
// balance. False when the goal still does not hold after that many seconds.
bool Rush(Simulation& simulation, const std::function<bool()>& goal, double seconds);

// Waits for a running battle, and throws Failure when none comes.
void AwaitBattle(Simulation& simulation);

// Of the battle that is running; 0 without one.
int CurrentIsland();
int EndlessInvasions();

}  // namespace playtest
