#include "game/services/ads/TowerSpeedRewardTrack.h"

#include "game/services/ads/AdSettings.h"

namespace game {

TowerSpeedRewardTrack::TowerSpeedRewardTrack()
    : BaseRewardTrack(
          {"TowerSpeedTrack", &AdSettings::towerSpeedTrack, AdPlacement::towerspeed, AdPlacement::TowerSpeedExtend}) {}

}  // namespace game
