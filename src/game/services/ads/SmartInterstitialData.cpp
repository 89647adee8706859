/*
 * Works out how far a grant of seconds pushes the interstitial timer back, up to a cap.
 */
#include "game/services/ads/SmartInterstitialData.h"

namespace game {

float SmartInterstitialData::AddSeconds(float timer, float seconds) const {
    // A timer that has run out takes the grant whole, uncapped. Otherwise, with the default 20
    // minutes, 1080 s plus 300 s gives 1200 s.
    if (timer <= 0) return seconds;
    return std::min(timer + seconds, (isStartAlsoMaxTime ? startTime : maxTime).Seconds());
}

}  // namespace game
