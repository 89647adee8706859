#pragma once

#include "game/Prelude.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/settings/BoosterSettings.h"
#include "game/base/values/Percentage.h"
#include "game/services/ads/AdReward.h"
#include "game/services/ads/SmartInterstitialData.h"

namespace game {

// When the offers for watching a video appear, and what they give.
struct AdSettings {
    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, waveUnlockBoosters, waveUnlockTowerBag, waveUnlockKickstart, invasionActivateRetryGroup,
               invasionActivateRetryBoss);
        REQUIRED_FIELDS(d, boostTimersA);
        FIELDS(d, multiplierBonusMoney, multiplierBonusTowerSpeed, countMaximumExtensionBonus, lengthDangerTime);
        FIELDS(d, percentageBossRemainingLife, percentageBossRetryTrigger, useSetBossRetryLifepercentage,
               percentageBossRetryLife, lengthBonusPopUpVisible);
        FIELDS(d, cooldownKickstart, availableOffersKickstart, moneyBoostKickstart, towerSpawnCountKickstart,
               autoMergeMinutesKickstart, moneyLimitKickstart, prioWeightKickstart);
        FIELDS(d, smartInterstitials, towerSpeedTrack, moneyTrack);
    }

    int waveUnlockBoosters = 8;
    int waveUnlockTowerBag = 11;
    int waveUnlockKickstart = 10;
    int invasionActivateRetryGroup = 5;
    int invasionActivateRetryBoss = 3;

    std::shared_ptr<BoosterSettings> boostTimersA;
    // Chosen by GameSettings::Init.
    std::shared_ptr<BoosterSettings> boostTimersUsed;
    float multiplierBonusMoney = 2;
    float multiplierBonusTowerSpeed = 2;
    int countMaximumExtensionBonus = 4;
    // Seconds left at which a boost shows its warning.
    int lengthDangerTime = 30;

    Percentage percentageBossRemainingLife;
    Percentage percentageBossRetryTrigger;
    bool useSetBossRetryLifepercentage = false;
    Percentage percentageBossRetryLife;
    // Seconds after which an offer pop-up declines itself.
    float lengthBonusPopUpVisible = 30;

    // In minutes.
    int cooldownKickstart = 3;
    std::vector<WeightedKickstartOffer> availableOffersKickstart;
    // The money reward and the limit below which the player counts as poor, both in tower prices.
    int moneyBoostKickstart = 3;
    int moneyLimitKickstart = 3;
    int towerSpawnCountKickstart = 3;
    int autoMergeMinutesKickstart = 1;
    float prioWeightKickstart = 0;

    SmartInterstitialData smartInterstitials;
    AdReward towerSpeedTrack;
    AdReward moneyTrack;
};

}  // namespace game
