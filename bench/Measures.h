#pragma once

#include <benchmark/benchmark.h>
#include <functional>

#include "playtest/Simulation.h"

namespace bench {

double SecondsOf(const std::function<void()>& body);
// This thread's processor time: a single reading of the wall clock would mostly tell how busy the machine is.
double ThreadSeconds(const std::function<void()>& body);

// How many times this thread has called operator new.
std::size_t Allocations();

// Puts the save of a player who has finished the last island into the folder. The first call plays that far.
playtest::SimulationOptions LateGame(const std::filesystem::path& dataFolder);

// Runs `step` and draws, then sends the same triangles through SDL alone, turn and turn about. The
// iteration's time is the full frame's; the counters hold it against the bare one.
void MeasureDrawnFrames(benchmark::State& state, playtest::Simulation& simulation, const std::function<void()>& step);

}  // namespace bench
