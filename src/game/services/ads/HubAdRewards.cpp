#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/economy/bags/BonusPickupUI.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

using enum Analytics::RVLogType;

namespace {

void VisualizeBagReward(const InfoScript& screens, LazyScreens bagScreen) {
    if (const auto screen = screens.ResourcedUI().GetInstance<BonusPickupUI>(bagScreen, false, false))
        screen->VisualizeReward();
}

}  // namespace

void GameController::AcceptLootboxRV() {
    HandleAdRewardType(AdPlacement::FreeLootbox, {this, &GameController::RewardLootboxRV});
}

void GameController::RewardLootboxRV() {
    HideWaitForAdScreen(true);
    premium->ReceiveRVLootbox();
    Analytics::LogRV(Used, AdPlacement::FreeLootbox);
}

void GameController::ReceiveExtraLootboxCard(Action<> onSuccess) {
    Analytics::LogRV(Shown, AdPlacement::ExtraCard);
    OnLootboxExtraRVSuccessCallback = std::move(onSuccess);
    HandleAdRewardType(AdPlacement::ExtraCard, {this, &GameController::RewardExtraLootboxCard});
}

void GameController::RewardExtraLootboxCard() {
    HideWaitForAdScreen(true);
    Analytics::LogRV(Used, AdPlacement::ExtraCard);
    FinishWatchingAd();
    std::exchange(OnLootboxExtraRVSuccessCallback, nullptr)();
}

void GameController::PushRetryBossBonus(const std::string& bossHealth) {
    Analytics::LogRV(Shown, AdPlacement::RetryBoss);
    infoBox->PushRetryBossInfo(bossHealth);
}

void GameController::AcceptRetryBossWave() {
    HandleAdRewardType(AdPlacement::RetryBoss, {this, &GameController::RewardRetryBossWave});
}

void GameController::RewardRetryBossWave() {
    RewardRetryBossWaveByUseDiamond();
    Analytics::LogRV(Used, AdPlacement::RetryBoss);
    UnpauseGame();
}

void GameController::RewardRetryBossWaveByUseDiamond() {
    FinishWatchingAd();
    infoBox->HideRetryBossInfo();
    levelManager->RetryBossWave();
}

void GameController::DeclineRetryBossWave() {
    infoBox->HideRetryBossInfo();
    RestartInvasion();
    levelManager->RestartInvasion();
    ShowInterstitial(AdPlacement::RetryBoss);
}

void GameController::AcceptMoneyBag() {
    AcceptBag(AdPlacement::Moneybag, {this, &GameController::RewardMoneyBagByUseDiamond});
}

void GameController::AcceptRouletteBag() {
    AcceptBag(AdPlacement::RouletteBag, {this, &GameController::RewardRouletteBagByUseDiamond});
}

void GameController::AcceptMediumCurrencyBag() {
    AcceptBag(AdPlacement::MediumCurrencyBag, {this, &GameController::RewardMediumCurrencyBagByUseDiamond});
}

// A bag pays the same for a video as for gems; the video is reported as well.
void GameController::AcceptBag(AdPlacement placement, Action<> pay) {
    const auto reward = [this, placement, pay = std::move(pay)] {
        UnpauseGame();
        pay();
        Analytics::LogRV(Used, placement);
    };
    HandleAdRewardType(placement, {this, reward});
}

void GameController::RewardMoneyBagByUseDiamond() {
    GainMoney(GetRoulettePrice(static_cast<float>(gameSettings->Balance().bonusPickup.moneyBagReward)));
    VisualizeBagReward(*infoBox, LazyScreens::MoneyBagUI);
    levelManager->OnMoneyBagRewarded();
}

void GameController::RewardRouletteBagByUseDiamond() {
    VisualizeBagReward(*infoBox, LazyScreens::RouletteBagUI);
    levelManager->OnRouletteBagRewarded();
}

void GameController::RewardMediumCurrencyBagByUseDiamond() {
    VisualizeBagReward(*infoBox, LazyScreens::MediumCurrencyBagUI);
    levelManager->OnMediumCurrencyBagRewarded();
}

}  // namespace game
