/*
 * Chooses the kind of enemy for a wave: GetFixedSpawnFor serves kinds with a period, GetWaveType
 * the rest. Nothing is random or stored, so the same input gives the same kind.
 */
#include "game/battle/stage/balance/WaveComposition.h"

namespace game {

namespace WaveComposition {
namespace {

int MixedIndex(const StageBalance& balance, int invasion, int waveTotal) {
    int index = 0;
    if (waveTotal >= 1) {
        // Whole division: past wave `offsetWaveEnemy` this is 0, and the invasion no longer shifts
        // the index.
        const int wholeOffset = balance.offsetWaveEnemy / waveTotal;
        const auto offset = static_cast<float>(wholeOffset);
        index =
            TruncateToInt(waveTotal + invasion * std::floor(double{std::pow(offset, static_cast<float>(invasion))}));
    }
    // The two steps build on each other: with intervals 2 and 3 and seed 1.2365, an index of 6 at
    // wave 6 becomes 44, then 54.
    if (waveTotal % balance.seedIntervalA == 0) index = FloorToInt(balance.seedWave * static_cast<float>(6.0 * index));
    if (waveTotal % balance.seedIntervalB == 0) index = FloorToInt(balance.seedWave * static_cast<float>(index));
    return std::max(index, 0);
}

}  // namespace

std::optional<Wave> GetFixedSpawnFor(int wave, std::span<const Wave> kinds) {
    int offset = 0;
    for (const Wave& kind : kinds) {
        if (kind.everyXRounds < 1) continue;
        // With periods 3 and 4, wave 5 goes to the second kind, since 5 - 1 divides by 4.
        if ((wave - offset) % kind.everyXRounds == 0) return kind;
        ++offset;
    }
    return std::nullopt;
}

int GetInvasionFromWaveCount(int wave, int invasionWaveCount) {
    return wave <= 1 ? 0 : (wave - 2) / invasionWaveCount + 1;
}

Wave GetWaveType(const StageBalance& balance, std::span<const Wave> kinds, int invasion, int waveTotal) {
    if (waveTotal == 1 || kinds.empty()) return Wave::NONE;

    const int first = balance.waveFirstTypeEnemyUnlock;
    const int interval = balance.intervalWaveTypeEnemyUnlock;
    const int kindCount = static_cast<int>(kinds.size());
    // Boss waves bring no kind, so they do not count towards the next one.
    const int sinceFirst = GetInvasionFromWaveCount(first, balance.invasionWaveCount) - invasion + waveTotal - first;
    const int unlocked = (first > waveTotal ? 1 : 2) + std::max(0, sinceFirst / interval);

    // With `first` and `interval` 4 and 3 waves per invasion, wave 4 in invasion 1 brings
    // kinds[1], and wave 16 in invasion 5 brings kinds[3].
    const bool bringsNewKind =
        waveTotal == first || (first < waveTotal && sinceFirst > first && sinceFirst % interval == 0);
    if (bringsNewKind && unlocked <= kindCount) return kinds[unlocked - 1];
    return kinds[MixedIndex(balance, invasion, waveTotal) % std::min(unlocked, kindCount)];
}

}  // namespace WaveComposition

}  // namespace game
