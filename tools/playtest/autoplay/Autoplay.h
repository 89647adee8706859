#pragma once

#include "playtest/Simulation.h"

namespace playtest {

struct AutoplayGoal {
    double seconds = 0;
    // One-based, across all islands.
    int untilWave = std::numeric_limits<int>::max();
    // Buys and places towers, but merges and upgrades only where the tutorial insists.
    bool lazy = false;
    // Prints a line for every new wave.
    bool journal = false;
};

struct AutoplayReport {
    // The last line is `wave N island N bosses N seconds N`.
    std::string ToString() const;

    int wave = 0;
    int island = 0;
    int bosses = 0;
    // Since the simulation began.
    int seconds = 0;
    // These count only this run.
    int bossesLost = 0;
    int cardUpgrades = 0;
    int slowestWave = 0;
    int slowestWaveSeconds = 0;
    // Of the tower cards owned.
    int families = 0;
    int rarities = 0;
};

// Plays as a sensible person would, at a person's pace. It reads the game's state but changes it only
// through touches, and never watches a video or buys a pack. Throws a Failure when the battle stands still.
AutoplayReport Autoplay(Simulation& simulation, const AutoplayGoal& goal);

}  // namespace playtest
