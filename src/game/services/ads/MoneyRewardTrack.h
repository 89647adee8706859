#pragma once

#include "game/Prelude.h"
#include "game/services/ads/BaseRewardTrack.h"

namespace game {

// The money boost's track.
class MoneyRewardTrack : public BaseRewardTrack {
public:
    MoneyRewardTrack();
};

}  // namespace game
