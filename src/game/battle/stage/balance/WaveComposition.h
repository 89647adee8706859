#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/balance/StageBalance.h"

namespace game {

// Which kind of enemy each wave has. Kinds are unlocked one by one as a stage's waves add up, and the waves in
// between mix the unlocked kinds in an order that looks varied but always repeats. `waveTotal` is one-based.
namespace WaveComposition {

// The first periodic kind takes waves 0, p, 2p and so on, the second 1, 1 + p; the earlier one wins a tie.
std::optional<Wave> GetFixedSpawnFor(int wave, std::span<const Wave> kinds);
// For a wave without a fixed kind.
Wave GetWaveType(const StageBalance& balance, std::span<const Wave> kinds, int invasion, int waveTotal);
// How many invasions start before the wave.
int GetInvasionFromWaveCount(int wave, int invasionWaveCount);

}  // namespace WaveComposition

}  // namespace game
