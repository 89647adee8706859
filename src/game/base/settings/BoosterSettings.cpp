/*
 * Works out boost lengths from a list of steps.
 */
#include "game/base/settings/BoosterSettings.h"

#include "game/base/DevLog.h"

namespace game {

float BoosterSettings::NextLength(std::span<const float> lengths, bool isRunning, int extensions) {
    // While running, 1 extension reads entry 2, and 2 or more read entry 3.
    return lengths[isRunning ? std::min(extensions + 1, kLastShownStep) : 0];
}

float BoosterSettings::Limit(std::span<const float> lengths) {
    if (lengths.empty()) {
        DevLog::LogError(nullptr, "A boost without lengths cannot be extended");
        return 0;
    }
    // Leaves out the last entry: 60, 30, 20 gives 90.
    return std::accumulate(lengths.begin(), lengths.end() - 1, 0.0f);
}

}  // namespace game
