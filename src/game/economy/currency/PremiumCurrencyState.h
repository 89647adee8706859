#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"
#include "game/economy/currency/DailyDealInfo.h"

namespace game {

// The saved record of the gem balance, the gift chest and the daily deal.
struct PremiumCurrencyState {
    void SetBalance(const BigValue& value);
    BigValue Balance() const;

    static constexpr void Describe(auto& d) {
        FIELDS(d, lastDailyReward, lastGiftLootboxReceived, canRVGift, starterPackOfferStarted, shownStarterPack,
               dailyDealRefreshCounter, dailyDealStartTimestamp, dailyDealInfo, seenNewDailyDeal, PremiumValue,
               PremiumExponent);
    }

    DateTime lastGiftLootboxReceived;
    bool canRVGift = false;
    // One more than the number of deals drawn.
    int dailyDealRefreshCounter = 1;
    DateTime dailyDealStartTimestamp;
    std::optional<std::vector<DailyDealInfo>> dailyDealInfo;
    bool seenNewDailyDeal = false;
    double PremiumValue = 0;
    std::int64_t PremiumExponent = 0;

    // Older versions wrote these three. They are only carried along, for the save upgrade.
    DateTime lastDailyReward;
    DateTime starterPackOfferStarted;
    bool shownStarterPack = false;

    bool isDirty = true;
};

}  // namespace game
