#pragma once

#include "game/Prelude.h"
#include "game/base/values/Percentage.h"

namespace game {

// How long the boosts last, in seconds. Entry 0 of a list starts its boost, and entry k is what the
// k-th extension adds.
struct BoosterSettings {
    // The time left above which a boost with these lengths cannot be extended.
    static float Limit(std::span<const float> lengths);
    // The length that the screens promise for the next video.
    static float NextLength(std::span<const float> lengths, bool isRunning, int extensions);

    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, lengthBonusMoney, lengthBonusTowerSpeed);
        FIELDS(d, tutorialTowerSpeedTime, enemyHealthReduction);
    }

    static constexpr int kLastShownStep = 3;

    float tutorialTowerSpeedTime = 300;
    std::vector<float> lengthBonusMoney;
    std::vector<float> lengthBonusTowerSpeed;
    Percentage enemyHealthReduction;
};

}  // namespace game
