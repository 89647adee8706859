/*
 * Holds one vibration strength per event, each with a default that stands unless it is replaced,
 * and lists them all for a visitor in Describe.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/identity/HapticFeedback.h"

namespace game {

// How strongly the device vibrates for each thing that happens.
struct HapticSettings {
    // A new event needs both a field below and its name in this list.
    static constexpr void Describe(auto& d) {
        FIELDS(d, towerDraggingShot, roulettePressed, towerMerge, failedWave, lootboxBeginner, lootboxIntermediate,
               lootboxMaster, cardRevealCommon, cardRevealRare, cardRevealEpic, cardRevealLegendary, buttonPress);
    }

    HapticFeedback towerDraggingShot = HapticFeedback::Medium;
    HapticFeedback roulettePressed = HapticFeedback::Light;
    HapticFeedback towerMerge = HapticFeedback::Light;
    HapticFeedback failedWave = HapticFeedback::Medium;
    // The defaults for the three boxes climb from Light through Medium to Heavy.
    HapticFeedback lootboxBeginner = HapticFeedback::Light;
    HapticFeedback lootboxIntermediate = HapticFeedback::Medium;
    HapticFeedback lootboxMaster = HapticFeedback::Heavy;
    // Four rarities share three strengths, so Rare and Epic feel the same by default.
    HapticFeedback cardRevealCommon = HapticFeedback::Light;
    HapticFeedback cardRevealRare = HapticFeedback::Medium;
    HapticFeedback cardRevealEpic = HapticFeedback::Medium;
    HapticFeedback cardRevealLegendary = HapticFeedback::Heavy;
    HapticFeedback buttonPress = HapticFeedback::Light;
};

}  // namespace game
