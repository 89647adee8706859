#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// The saved numbers behind the health of a stage's creeps.
struct DynamicHealthState {
    // False between the estimate from the balance and its replacement by the towers' damage.
    bool calculatedFromTowerSetup = true;
    // 0 until the stage has its numbers.
    BigValue minimumHealth;
    BigValue minimumHealthAntiAir;
    // Where in its range the growth stands, 0..1.
    float percentageRef = 0;
    // Since the last defeated boss.
    int waveLosses = 0;
    bool changedStage = false;
    int totalWins = 0;
    int totalLosses = 0;

    float winRatio() const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, calculatedFromTowerSetup, minimumHealth, minimumHealthAntiAir, percentageRef, waveLosses);
        FIELDS(d, changedStage, totalWins, totalLosses);
    }
};

}  // namespace game
