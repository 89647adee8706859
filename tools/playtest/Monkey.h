#pragma once

#include "playtest/Simulation.h"

namespace playtest {

// Taps, drags, back keys, absences and relaunches at random, for this many seconds of frames.
// Stops early at the first error line.
void PlayAtRandom(Simulation& simulation, double seconds);

}  // namespace playtest
