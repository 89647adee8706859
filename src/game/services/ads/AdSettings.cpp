/*
 * Checks that each boost length table has an entry for every extension count the settings allow.
 */
#include "game/services/ads/AdSettings.h"

namespace game {

void AdSettings::Check() const {
    Require(countMaximumExtensionBonus >= 0, "the number of extensions cannot be negative");
    if (!boostTimersA) return;
    // The extension count is used as an index: with 4 extensions it runs from 0 to 4, so five
    // lengths are needed.
    const int lastStep = std::max(countMaximumExtensionBonus, BoosterSettings::kLastShownStep);
    for (const auto& lengths : {boostTimersA->lengthBonusMoney, boostTimersA->lengthBonusTowerSpeed}) {
        Require(std::ssize(lengths) > lastStep,
                "a boost needs a length for its start and each extension, and at least four");
        // Comes after the size test, since the smallest element of an empty list cannot be read.
        Require(*std::min_element(lengths.begin(), lengths.end()) > 0, "boost lengths must be positive");
    }
}

}  // namespace game
