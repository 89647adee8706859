#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/kickstart/KickstartUIController.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

void GameController::AcceptKickstart(KickstartType reward2) {
    kickstartReward2 = reward2;
    HandleAdRewardType(AdPlacement::kickstart, {this, &GameController::RewardKickstart});
}

void GameController::DeclineKickstart() {
    StartKickstartCooldown();
    infoBox->HideKickstart();
    levelManager->RestartInvasion();
    kickstartReward2 = KickstartType::NONE;
    ShowInterstitial(AdPlacement::kickstart);
}

void GameController::RewardKickstart() {
    UnpauseGame();
    GrantKickstart();
    Analytics::LogKickstartRV(Analytics::RVLogType::Used, kickstartReward2);
    FinishKickstart();
}

void GameController::RewardKickStartByUseDiamond(KickstartType reward2) {
    kickstartReward2 = reward2;
    GrantKickstart();
    FinishKickstart();
    adRewards->OnReward(AdPlacement::kickstart);
}

void GameController::StartKickstartCooldown() {
    cooldownKickstart = Time::Now() + gameSettings->adSettings->cooldownKickstart * 60.0;
}

void GameController::GrantKickstart() {
    StartKickstartCooldown();
    audioController().PlayKickstartAwardSound();
    if (const auto screen =
            infoBox->ResourcedUI().GetInstance<KickstartUIController>(LazyScreens::Kickstart, false, false))
        screen->VisualizeKickstart();
    HandleReward(stageActive->IsEventStage() ? KickstartType::TOWERS : KickstartType::MONEYBOOST);
    HandleReward(kickstartReward2);
}

void GameController::FinishKickstart() {
    if (std::exchange(kickstartReward2, KickstartType::NONE) != KickstartType::RETRYGROUP)
        levelManager->RestartInvasion();
}

void GameController::HandleReward(KickstartType reward) {
    const float delay = artSettings->delayKickstartVisualization;
    switch (reward) {
        case KickstartType::NONE: return;
        case KickstartType::MONEYBOOST: return GrantAfter(delay, {this, &GameController::DelayKickstartMoney});
        case KickstartType::TOWERS: return GrantAfter(delay, {this, &GameController::DelayKickstartTowers});
        case KickstartType::TOWERBOOST: return RewardKickstartTowerBoost();
        case KickstartType::PREMIUMSPOT: return stageActive->spots->StartKickstartPremiumSpot();
        case KickstartType::RETRYGROUP: return levelManager->RetryGroupWave();
        case KickstartType::AUTOMERGETIME:
            autoMerging->AddAutoMergeTime(TimeSpan::FromMinutes(gameSettings->adSettings->autoMergeMinutesKickstart),
                                          true);
            return autoMerging->StartAutoMerging();
    }
}

void GameController::RewardKickstartTowerBoost() {
    adRewards->OnReward(AdPlacement::TowerSpeedStart);
    IsBonusTowerSpeedActive() ? CalculateToweSpeedBonusExtension() : CalculateToweSpeedBonus();
}

void GameController::DelayKickstartMoney() {
    GainMoney(GetRoulettePrice(static_cast<float>(gameSettings->adSettings->moneyBoostKickstart)));
}

void GameController::DelayKickstartTowers() {
    const auto cards = cardController->filledSlots();
    for (int i = 0; i < gameSettings->adSettings->towerSpawnCountKickstart && !cards.empty(); ++i) {
        const Ref<TowerLocationScript> spot = stageActive->GetRandomSpawnLocation();
        if (!spot) return;
        levelManager->PlaceNewTower(cards[Random::Range(0, static_cast<int>(cards.size()))], *spot);
    }
}

}  // namespace game
