#pragma once

#include "game/Prelude.h"
#include "game/base/values/TimeSpanSerializable.h"

namespace game {

// The timer that counts play time down to the next interstitial, and that every ad pushes back.
struct SmartInterstitialData {
    // The timer after `seconds` more were granted.
    float AddSeconds(float timer, float seconds) const;

    static constexpr void Describe(auto& d) { FIELDS(d, startTime, isStartAlsoMaxTime, maxTime, interval, rvDelay); }

    TimeSpanSerializable startTime = TimeSpan::FromMinutes(20);
    bool isStartAlsoMaxTime = true;
    TimeSpanSerializable maxTime = TimeSpan::FromMinutes(20);
    TimeSpanSerializable interval = TimeSpan::FromMinutes(2);
    TimeSpanSerializable rvDelay = TimeSpan::FromMinutes(5);
};

}  // namespace game
