/*
 * Supplies the tower speed track's reward data straight from the ad settings, keeping no copy
 * here.
 */
#include "game/services/ads/TowerSpeedRewardTrack.h"

#include "game/base/persistence/ISaveController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"

namespace game {

const AdReward& TowerSpeedRewardTrack::Data() const {
    return Settings().towerSpeedTrack;
}

}  // namespace game
