/*
 * Narrows a reward track to the money videos, with its data read from the settings.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"
#include "game/base/interfaces/AdRewardTracker.h"
#include "game/services/ads/BaseRewardTrack.h"

namespace game {

struct AdReward;

class MoneyRewardTrack : public BaseRewardTrack {
public:
    const AdReward& Data() const override;

private:
    const char* TrackingName() const override { return "MoneyTrack"; }
    // Relies on the order of the enum: a placement counts when it lies between these two, both
    // ends included.
    bool ShouldRewardFor(AdPlacement placement) const override {
        return placement >= AdPlacement::MoneyStart && placement <= AdPlacement::MoneyExtend;
    }
};

}  // namespace game
