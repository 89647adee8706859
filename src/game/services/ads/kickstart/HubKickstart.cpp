/*
 * Handles the hub's kick-start offer, whether taken for a video, paid with diamonds or declined.
 * The choice waits in kickstartReward2 from the request to the payout. Both paid paths grant a
 * fixed reward and then the chosen one, and FinishKickstart clears the choice. Money and towers
 * arrive after a delay, the other rewards are started at once.
 */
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
#include "game/services/ads/IAdvertisingHost.h"
#include "game/services/ads/kickstart/KickstartUIController.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

void Advertising::AcceptKickstart(KickstartType reward2) {
    // Stored before the video is requested, because RewardKickstart takes no argument and reads
    // the choice from here.
    kickstartReward2 = reward2;
    HandleAdRewardType(AdPlacement::kickstart, {this, &Advertising::RewardKickstart});
}

void Advertising::DeclineKickstart() {
    // Declining costs the same cool-down as accepting.
    StartKickstartCooldown();
    hub.infoBox->HideKickstart();
    hub.levelManager->RestartInvasion();
    kickstartReward2 = KickstartType::NONE;
    ShowInterstitial(AdPlacement::kickstart);
}

void Advertising::RewardKickstart() {
    // Only the video path unpauses the game; the diamond path grants without this step.
    hub.UnpauseGame();
    GrantKickstart();
    // Has to come before FinishKickstart, which resets the choice to NONE.
    Analytics::LogKickstartRV(Analytics::RVLogType::Used, kickstartReward2);
    FinishKickstart();
}

void Advertising::RewardKickStartByUseDiamond(KickstartType reward2) {
    kickstartReward2 = reward2;
    GrantKickstart();
    FinishKickstart();
    hub.adRewards->OnReward(AdPlacement::kickstart);
}

void Advertising::StartKickstartCooldown() {
    // The setting is in minutes and the clock in seconds: 5 becomes 300.
    cooldownKickstart = Time::Now() + hub.gameSettings->adSettings->cooldownKickstart * 60.0;
}

void Advertising::GrantKickstart() {
    StartKickstartCooldown();
    BaseGameController::audioController().PlayKickstartAwardSound();
    // Without a kick-start screen only the visual is skipped; the rewards below do not depend on
    // it.
    if (const auto screen =
            hub.infoBox->ResourcedUI().GetInstance<KickstartUIController>(LazyScreens::Kickstart, false, false))
        screen->VisualizeKickstart();
    // The fixed part depends on the stage: towers in an event stage, money elsewhere.
    HandleReward(hub.stageActive->IsEventStage() ? KickstartType::TOWERS : KickstartType::MONEYBOOST);
    HandleReward(kickstartReward2);
}

void Advertising::FinishKickstart() {
    // A retried group is started by RetryGroupWave, so restarting the invasion as well is left
    // out. The exchange clears the choice and hands back its old value for the test.
    if (std::exchange(kickstartReward2, KickstartType::NONE) != KickstartType::RETRYGROUP)
        hub.levelManager->RestartInvasion();
}

void Advertising::HandleReward(KickstartType reward) {
    const float delay = hub.artSettings->delayKickstartVisualization;
    switch (reward) {
        case KickstartType::NONE: return;
        case KickstartType::MONEYBOOST:
            return hub.economy->GrantAfter(delay, {this, &Advertising::DelayKickstartMoney});
        case KickstartType::TOWERS: return hub.economy->GrantAfter(delay, {this, &Advertising::DelayKickstartTowers});
        case KickstartType::TOWERBOOST: return RewardKickstartTowerBoost();
        case KickstartType::PREMIUMSPOT: return hub.stageActive->spots->StartKickstartPremiumSpot();
        case KickstartType::RETRYGROUP: return hub.levelManager->RetryGroupWave();
        case KickstartType::AUTOMERGETIME:
            hub.autoMerging->AddAutoMergeTime(
                TimeSpan::FromMinutes(hub.gameSettings->adSettings->autoMergeMinutesKickstart), true);
            return hub.autoMerging->StartAutoMerging();
    }
}

void Advertising::RewardKickstartTowerBoost() {
    hub.adRewards->OnReward(AdPlacement::TowerSpeedStart);
    // A boost that already runs is extended; otherwise a new one begins.
    IsBonusTowerSpeedActive() ? CalculateToweSpeedBonusExtension() : CalculateToweSpeedBonus();
}

void Advertising::DelayKickstartMoney() {
    // The amount is worked out when the delay has passed, not at the moment of the grant.
    hub.economy->GainMoney(
        hub.economy->GetRoulettePrice(static_cast<float>(hub.gameSettings->adSettings->moneyBoostKickstart)));
}

void Advertising::DelayKickstartTowers() {
    const auto cards = hub.cardController->filledSlots();
    // The check for an empty list keeps the draw below from indexing into nothing.
    for (int i = 0; i < hub.gameSettings->adSettings->towerSpawnCountKickstart && !cards.empty(); ++i) {
        const Ref<TowerLocationScript> spot = hub.stageActive->GetRandomSpawnLocation();
        // No location ends the whole grant: with a count of 3 and only two locations found, two
        // towers are placed.
        if (!spot) return;
        // Drawn anew for each tower, so one card can be placed several times.
        hub.levelManager->PlaceNewTower(cards[Random::Range(0, static_cast<int>(cards.size()))], *spot);
    }
}

}  // namespace game
