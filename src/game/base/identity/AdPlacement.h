#pragma once

#include "game/Prelude.h"

namespace game {

// Where in the game an ad is shown. The names go to the publisher and into analytics events.
NAMED_ENUM(AdPlacement, INVALID = -1, DebugMenu = 0, MoneyStart, doublemoney, MoneyExtend, towerspeed, TowerSpeedStart,
           TowerSpeedExtend, offline, OfflineEarnings, RetryBoss, kickstart, ExtraCard, FreeLootbox, Moneybag, TowerBag,
           RouletteBag, MediumCurrencyBag);

}  // namespace game
