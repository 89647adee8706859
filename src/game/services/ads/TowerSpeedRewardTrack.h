#pragma once

#include "game/Prelude.h"
#include "game/services/ads/BaseRewardTrack.h"

namespace game {

// The tower speed boost's track.
class TowerSpeedRewardTrack : public BaseRewardTrack {
public:
    TowerSpeedRewardTrack();
};

}  // namespace game
