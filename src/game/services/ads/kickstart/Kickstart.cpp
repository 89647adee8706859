/*
 * Pays out the kick-start through the hub's parts, leaving the video to `videos` and the tower
 * speed timing to `boosts`. Accepting stores the choice and lets the video call RewardKickstart
 * later, while paying with diamonds goes through the same grant at once. Declining grants nothing:
 * it starts the cool-down, closes the offer, resumes the invasion and asks for an interstitial.
 */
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
    // The only link between this request and the later payout, since the callback carries no
    // reward type.
    kickstartReward2 = reward2;
    videos.HandleAdRewardType(AdPlacement::kickstart, {this, &Kickstart::RewardKickstart});
}

void Kickstart::DeclineKickstart() {
    StartKickstartCooldown();
    controllers->infoBox->HideKickstart();
    controllers->levelManager->RestartInvasion();
    // Drops a choice left from earlier, so that nothing stale can be paid.
    kickstartReward2 = KickstartType::NONE;
    videos.ShowInterstitial(AdPlacement::kickstart);
}

void Kickstart::RewardKickstart() {
    controllers->run.UnpauseGame();
    GrantKickstart();
    // Reads kickstartReward2, so it must stay ahead of FinishKickstart, which empties it.
    Analytics::LogKickstartRV(Analytics::RVLogType::Used, kickstartReward2);
    FinishKickstart();
}

void Kickstart::RewardKickStartByUseDiamond(KickstartType reward2) {
    kickstartReward2 = reward2;
    GrantKickstart();
    FinishKickstart();
    // Reports the kick-start placement although no video was played.
    controllers->adRewards->OnReward(AdPlacement::kickstart);
}

void Kickstart::StartKickstartCooldown() {
    // Minutes from the settings turned into seconds: a value of 10 puts the next offer 600 seconds
    // off. CanPushKickstartRV compares against this.
    cooldownKickstart = Time::Now() + controllers->gameSettings->adSettings->cooldownKickstart * 60.0;
}

void Kickstart::GrantKickstart() {
    StartKickstartCooldown();
    controllers->audio->PlayKickstartAwardSound();
    // The screen is optional: when none is returned, the grant goes on without its visual.
    if (const auto screen = controllers->infoBox->ResourcedUI().GetInstance<KickstartUIController>(
            LazyScreens::Kickstart, false, false))
        screen->VisualizeKickstart();
    HandleReward(controllers->stageActive->IsEventStage() ? KickstartType::TOWERS : KickstartType::MONEYBOOST);
    // Comes on top of the fixed reward. If the choice is MONEYBOOST in an ordinary stage, money is
    // granted twice.
    HandleReward(kickstartReward2);
}

void Kickstart::FinishKickstart() {
    // RETRYGROUP is the exception because HandleReward has already called RetryGroupWave for it;
    // every other choice, NONE included, restarts the invasion here.
    if (std::exchange(kickstartReward2, KickstartType::NONE) != KickstartType::RETRYGROUP)
        controllers->levelManager->RestartInvasion();
}

void Kickstart::HandleReward(KickstartType reward) {
    // Used only by the money and tower cases, whose grants are handed to the economy to run later.
    const float delay = controllers->artSettings->delayKickstartVisualization;
    switch (reward) {
        case KickstartType::NONE: return;
        case KickstartType::MONEYBOOST:
            return controllers->economy->GrantAfter(delay, {this, &Kickstart::DelayKickstartMoney});
        case KickstartType::TOWERS:
            return controllers->economy->GrantAfter(delay, {this, &Kickstart::DelayKickstartTowers});
        case KickstartType::TOWERBOOST: return RewardKickstartTowerBoost();
        case KickstartType::PREMIUMSPOT: return controllers->stageActive->spots->StartKickstartPremiumSpot();
        case KickstartType::RETRYGROUP: return controllers->levelManager->RetryGroupWave();
        case KickstartType::AUTOMERGETIME:
            // The minutes are added before merging is started.
            controllers->autoMerging->AddAutoMergeTime(
                TimeSpan::FromMinutes(controllers->gameSettings->adSettings->autoMergeMinutesKickstart), true);
            return controllers->autoMerging->StartAutoMerging();
    }
}

void Kickstart::RewardKickstartTowerBoost() {
    // Reported as TowerSpeedStart in both cases, even when the next line extends a running boost.
    controllers->adRewards->OnReward(AdPlacement::TowerSpeedStart);
    boosts.IsBonusTowerSpeedActive() ? boosts.CalculateToweSpeedBonusExtension() : boosts.CalculateToweSpeedBonus();
}

void Kickstart::DelayKickstartMoney() {
    // The setting goes through GetRoulettePrice, so it is an input to the price and not the sum
    // paid.
    controllers->economy->GainMoney(controllers->economy->GetRoulettePrice(
        static_cast<float>(controllers->gameSettings->adSettings->moneyBoostKickstart)));
}

void Kickstart::DelayKickstartTowers() {
    // Read when the delay has ended, so the draw uses the slots filled at that time.
    const auto cards = controllers->cardController->filledSlots();
    for (int i = 0; i < controllers->gameSettings->adSettings->towerSpawnCountKickstart && !cards.empty(); ++i) {
        const Ref<TowerLocationScript> spot = controllers->stageActive->GetRandomSpawnLocation();
        // A further pass would need a location too, so the towers still owed are dropped.
        if (!spot) return;
        // The range takes the list's size as its end, which relies on that end being excluded.
        controllers->levelManager->PlaceNewTower(cards[Random::Range(0, static_cast<int>(cards.size()))], *spot);
    }
}

}  // namespace game
