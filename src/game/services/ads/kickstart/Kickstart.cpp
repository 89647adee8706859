#include "game/services/ads/kickstart/Kickstart.h"
#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/Boosts.h"
#include "game/services/ads/IAdvertisingHost.h"
#include "game/services/ads/kickstart/KickstartUIController.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

void Kickstart::AcceptKickstart(KickstartType reward2) {
    kickstartReward2 = reward2;
    videos.HandleAdRewardType(AdPlacement::kickstart, {this, &Kickstart::RewardKickstart});
}

void Kickstart::DeclineKickstart() {
    StartKickstartCooldown();
    hub.infoBox->HideKickstart();
    hub.levelManager->RestartInvasion();
    kickstartReward2 = KickstartType::NONE;
    videos.ShowInterstitial(AdPlacement::kickstart);
}

void Kickstart::RewardKickstart() {
    hub.UnpauseGame();
    GrantKickstart();
    Analytics::LogKickstartRV(Analytics::RVLogType::Used, kickstartReward2);
    FinishKickstart();
}

void Kickstart::RewardKickStartByUseDiamond(KickstartType reward2) {
    kickstartReward2 = reward2;
    GrantKickstart();
    FinishKickstart();
    hub.adRewards->OnReward(AdPlacement::kickstart);
}

void Kickstart::StartKickstartCooldown() {
    cooldownKickstart = Time::Now() + hub.gameSettings->adSettings->cooldownKickstart * 60.0;
}

void Kickstart::GrantKickstart() {
    StartKickstartCooldown();
    hub.audio->PlayKickstartAwardSound();
    if (const auto screen =
            hub.infoBox->ResourcedUI().GetInstance<KickstartUIController>(LazyScreens::Kickstart, false, false))
        screen->VisualizeKickstart();
    HandleReward(hub.stageActive->IsEventStage() ? KickstartType::TOWERS : KickstartType::MONEYBOOST);
    HandleReward(kickstartReward2);
}

void Kickstart::FinishKickstart() {
    if (std::exchange(kickstartReward2, KickstartType::NONE) != KickstartType::RETRYGROUP)
        hub.levelManager->RestartInvasion();
}

void Kickstart::HandleReward(KickstartType reward) {
    const float delay = hub.artSettings->delayKickstartVisualization;
    switch (reward) {
        case KickstartType::NONE: return;
        case KickstartType::MONEYBOOST: return hub.economy->GrantAfter(delay, {this, &Kickstart::DelayKickstartMoney});
        case KickstartType::TOWERS: return hub.economy->GrantAfter(delay, {this, &Kickstart::DelayKickstartTowers});
        case KickstartType::TOWERBOOST: return RewardKickstartTowerBoost();
        case KickstartType::PREMIUMSPOT: return hub.stageActive->spots->StartKickstartPremiumSpot();
        case KickstartType::RETRYGROUP: return hub.levelManager->RetryGroupWave();
        case KickstartType::AUTOMERGETIME:
            hub.autoMerging->AddAutoMergeTime(
                TimeSpan::FromMinutes(hub.gameSettings->adSettings->autoMergeMinutesKickstart), true);
            return hub.autoMerging->StartAutoMerging();
    }
}

void Kickstart::RewardKickstartTowerBoost() {
    hub.adRewards->OnReward(AdPlacement::TowerSpeedStart);
    boosts.IsBonusTowerSpeedActive() ? boosts.CalculateToweSpeedBonusExtension() : boosts.CalculateToweSpeedBonus();
}

void Kickstart::DelayKickstartMoney() {
    hub.economy->GainMoney(
        hub.economy->GetRoulettePrice(static_cast<float>(hub.gameSettings->adSettings->moneyBoostKickstart)));
}

void Kickstart::DelayKickstartTowers() {
    const auto cards = hub.cardController->filledSlots();
    for (int i = 0; i < hub.gameSettings->adSettings->towerSpawnCountKickstart && !cards.empty(); ++i) {
        const Ref<TowerLocationScript> spot = hub.stageActive->GetRandomSpawnLocation();
        if (!spot) return;
        hub.levelManager->PlaceNewTower(cards[Random::Range(0, static_cast<int>(cards.size()))], *spot);
    }
}

}  // namespace game
