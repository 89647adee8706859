#include "game/services/ads/MoneyRewardTrack.h"

#include "game/services/ads/AdSettings.h"

namespace game {

MoneyRewardTrack::MoneyRewardTrack()
    : BaseRewardTrack({"MoneyTrack", &AdSettings::moneyTrack, AdPlacement::MoneyStart, AdPlacement::MoneyExtend}) {}

}  // namespace game
