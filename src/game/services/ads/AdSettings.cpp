#include "game/services/ads/AdSettings.h"

namespace game {

float SmartInterstitialData::AddSeconds(float timer, float seconds) const {
    if (timer <= 0) return seconds;
    return std::min(timer + seconds, (isStartAlsoMaxTime ? startTime : maxTime).Seconds());
}

void AdReward::Check() const {
    Require(rvsNeeded > 0, "a reward track needs at least one video");
    Require(currencyType != CurrencyType::Medium, "a reward track pays money or gems");
}

void AdSettings::Check() const {
    Require(countMaximumExtensionBonus >= 0, "the number of extensions cannot be negative");
    if (!boostTimersA) return;
    const int lastStep = std::max(countMaximumExtensionBonus, BoosterSettings::kLastShownStep);
    for (const auto& lengths : {boostTimersA->lengthBonusMoney, boostTimersA->lengthBonusTowerSpeed}) {
        Require(std::ssize(lengths) > lastStep,
                "a boost needs a length for its start and each extension, and at least four");
        Require(*std::min_element(lengths.begin(), lengths.end()) > 0, "boost lengths must be positive");
    }
}

}  // namespace game
