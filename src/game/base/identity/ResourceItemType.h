#pragma once

#include "game/Prelude.h"

namespace game {

// The category under which gems are gained or spent. The names go into analytics events.
NAMED_ENUM(ResourceItemType, Reroll, MediumCurrency, InstantBuy, Lootbox, Daily, Loot, IAP, Upgrades, EventLoot, Ads,
           doublemoney, towerspeed, retry, kickstart, Moneybag, TowerBag, MediumCurrencyBag, offline, ExtraCard,
           DailyUI);

}  // namespace game
