/*
 * Supplies the money track's reward data straight from the ad settings, keeping no copy here.
 */
#include "game/services/ads/MoneyRewardTrack.h"

#include "game/base/persistence/ISaveController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"

namespace game {

const AdReward& MoneyRewardTrack::Data() const {
    return Settings().moneyTrack;
}

}  // namespace game
