#pragma once

#include "support/EngineTest.h"

// The whole game, without a window. Before Launch a test may change `simulation.Options()`, or call
// `simulation.Open()` and plant preferences.
class GameTest : public testing_support::SimulatedTest {
protected:
    // Plays from the launch scene until the battle is running and the logo has faded.
    void Launch();
    // Quits, or kills, and launches again this many seconds later.
    void Relaunch(double secondsAway = 0);
    void KillAndRelaunch(double secondsAway = 0);
};
