/*
 * Runs the money boost and the tower speed boost, each with a timer in seconds, an extension count
 * that picks its length, and a flag for the offer to extend. LoadBonusTimers restores them,
 * RecalculateBonusTimers takes off the time spent away, and Update counts them down each frame.
 * The Accept methods ask Advertising for a video, whose payment comes back to the Reward methods
 * here. Starting sets the timer, extending adds to it, and both then save through the host.
 */
#include "game/services/ads/Boosts.h"
#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdvertisingHost.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

using enum Analytics::RVLogType;

namespace {

constexpr std::string_view SAVE_OpenedTowerSpeedBonus = "OpenedTowerSpeedBonus";

const AdSettings& Settings(const GameSettings& game) {
    return *game.adSettings;
}

// The pointer is followed unchecked, so GameSettings::Init must have chosen the lengths before a
// boost needs one.
const BoosterSettings& Lengths(const GameSettings& game) {
    return *Settings(game).boostTimersUsed;
}

// An infinite value would never count down, and a NaN would fail every comparison, so both are
// read as 0.
float LoadSeconds(const GameStore& preferences, std::string_view key) {
    const float seconds = preferences->GetFloat(key);
    return std::isfinite(seconds) ? seconds : 0;
}

}  // namespace

void Boosts::LoadBonusTimers() {
    const int cap = Settings(*controllers->gameSettings).countMaximumExtensionBonus;
    timerBonusMoney = LoadSeconds(controllers->prefs, SAVE_MoneyBoostTime);
    timerBonusTowerSpeed = LoadSeconds(controllers->prefs, SAVE_TowerSpeedBoostTime);
    timerBonusEnemyHealth = LoadSeconds(controllers->prefs, SAVE_EnemyBoostTime);
    // The counts are used as indexes into the length tables, so a stored value must not go past
    // the last extension: with a cap of 4, a stored 9 becomes 4 and a stored -1 becomes 0.
    countExtensionBonusMoney = std::clamp(controllers->prefs->GetInt(SAVE_MoneyBoostCounter), 0, cap);
    countExtensionBonusTowerSpeed = std::clamp(controllers->prefs->GetInt(SAVE_TowerSpeedBoostCounter), 0, cap);
}

// Needs the timers loaded and the host's last online time still unchanged. A second call with the
// same online time would take the absence off twice.
void Boosts::RecalculateBonusTimers() {
    BonusUIController& ui = controllers->uiController->bonusUI();
    // A clock that went back gives no time back.
    const float elapsed =
        std::max(static_cast<float>((controllers->clock.Now() - host.LastSeenOnline()).TotalSeconds()), 0.0f);

    if (!IsBonusMoneyActive()) {
        countExtensionBonusMoney = 0;
    } else {
        timerBonusMoney = std::max(timerBonusMoney - elapsed, 0.0f);
        // Asked again because the boost may have run out while the player was away: 100 seconds
        // left and 160 seconds gone give 0, not -60. The stored counter is cleared as well, so the
        // next load does not bring the old count back.
        if (!IsBonusMoneyActive()) {
            ResetMoneyBonusButton(true);
            controllers->prefs->SetInt(SAVE_MoneyBoostCounter, 0);
        }
        ui.RecalculateMoneyBonus(countExtensionBonusMoney);
        if (IsBonusMoneyMaxed()) shownExtendBonusMoney = false;
    }

    if (!IsBonusTowerSpeedActive()) {
        countExtensionBonusTowerSpeed = 0;
    } else {
        timerBonusTowerSpeed = std::max(timerBonusTowerSpeed - elapsed, 0.0f);
        timerBonusEnemyHealth -= elapsed;
        if (!IsBonusTowerSpeedActive()) {
            ResetTowerSpeedBonusButton(true);
            controllers->prefs->SetInt(SAVE_TowerSpeedBoostCounter, 0);
        }
        ui.RecalculateTowerBonus();
        ui.UpdateTowerSpeedBonusCombo(countExtensionBonusTowerSpeed);
        ui.UpdateTowerSpeedBonusBattery(countExtensionBonusTowerSpeed);
        if (IsBonusTowerSpeedMaxed()) shownExtendBonusTowerSpeed = false;
    }
    // Comes last, because the next lengths depend on the active state and the counts settled
    // above.
    RecalculateMoneyBonusTimer();
    RecalculateTowerBonusTimer();
}

float Boosts::NextMoneyBonusLength() const {
    return BoosterSettings::NextLength(Lengths(*controllers->gameSettings).lengthBonusMoney, IsBonusMoneyActive(),
                                       countExtensionBonusMoney);
}

float Boosts::NextTowerBonusLength() const {
    const BoosterSettings& lengths = Lengths(*controllers->gameSettings);
    const float next = BoosterSettings::NextLength(lengths.lengthBonusTowerSpeed, IsBonusTowerSpeedActive(),
                                                   countExtensionBonusTowerSpeed);
    // In the tutorial the button shows the fixed length that GrantFTUETowerSpeedBonus gives,
    // whatever the table says.
    return controllers->tutorial->IsTowerBoostTutorial() ? lengths.tutorialTowerSpeedTime : next;
}

void Boosts::RecalculateMoneyBonusTimer() {
    controllers->uiController->bonusUI().UpdateMoneyBonusAmount(NextMoneyBonusLength());
}

void Boosts::RecalculateTowerBonusTimer() {
    controllers->uiController->bonusUI().UpdateTowerSpeedBonusAmount(NextTowerBonusLength());
}

// Shared ending of the rewards. It has to follow the change to the boost, so that the buttons show
// the length that comes next.
void Boosts::ContinueGame() {
    controllers->run.UnpauseGame();
    RecalculateMoneyBonusTimer();
    RecalculateTowerBonusTimer();
}

void Boosts::UpdateRV() {
    BonusUIController& ui = controllers->uiController->bonusUI();
    // From the second stage on the boosts are open at once. In the first stage both conditions
    // must hold: with waveUnlockBoosters at 8, seven cleared waves still hide them.
    const bool isUnlocked =
        !controllers->stageActive->IsFirstStage() ||
        (controllers->tutorial->CompletedFirstSteps() &&
         controllers->achievements->CountWavesCleared() >= Settings(*controllers->gameSettings).waveUnlockBoosters);
    if (!isUnlocked) {
        ui.bonusMoney->Hide();
        ui.bonusTowerSpeed->Hide();
        // Forgets that the buttons were shown, so they are brought up again once the boosts
        // unlock.
        didShowBonusMoney = didShowBonusTowerSpeed = false;
    } else if (host.CanPushInfo() && !controllers->infoBox->AreIndicatorsVisible()) {
        // Each button is brought up once, in the first frame in which the screen is free. A
        // running boost sets the flag too, but its button is left alone.
        if (!std::exchange(didShowBonusMoney, true) && !IsBonusMoneyActive()) ui.EndMoneyBonus();
        if (!std::exchange(didShowBonusTowerSpeed, true) && !IsBonusTowerSpeedActive()) ui.EndTowerSpeedBonus();
    }
    if (ui.hyperModeMoney) ui.hyperModeMoney->SetActive(IsBonusMoneyActive());

    // While a video is awaited the timers stand still, so a boost does not run out during the
    // wait. The buttons above are still kept up to date.
    if (videos.IsWaitingForAd()) return;
    UpdateBonusMoneyTimer(isUnlocked);
    UpdateTowerBonusSpeedTimer(isUnlocked);
}

void Boosts::Update() {
    UpdateRV();
    // Stays outside UpdateRV, which can return early, so an ended boost shows 0 even during a wait
    // for a video.
    if (timerBonusMoney <= 0) controllers->uiController->bonusUI().UpdateMoneyBonusTimer(0);
    if (timerBonusTowerSpeed <= 0) controllers->uiController->bonusUI().UpdateTowerSpeedBonusTimer(0);
}

void Boosts::UpdateBonusMoneyTimer(bool canShowBonus) {
    BonusUIController& ui = controllers->uiController->bonusUI();
    if (IsBonusMoneyActive()) {
        timerBonusMoney -= Time::Delta();
        ui.UpdateMoneyBonusTimer(timerBonusMoney);
        ui.ShowMoneyBonusWarning(timerBonusMoney <=
                                 static_cast<float>(Settings(*controllers->gameSettings).lengthDangerTime));
    }
    // Tested again rather than with an else, so a boost whose last moment was used up just above
    // ends in this same frame. With 0.01 seconds left and a frame of 0.02 the timer stands at
    // -0.01, which is why 0 is the least that is passed on as time left.
    if (!IsBonusMoneyActive()) {
        // ResetMoneyBonusButton and the fills below, with the boost's screen looked up once a frame.
        if (canShowBonus) ui.EndMoneyBonus();
        countExtensionBonusMoney = 0;
        shownExtendBonusMoney = false;
        return ui.ShowMoneyBonusOff(NextMoneyBonusLength(), std::max(timerBonusMoney, 0.0f), timerBonusMoney);
    }
    // The flag is set only when the offer is really made, so an offer held back by visible
    // indicators comes up in a later frame.
    if (!shownExtendBonusMoney && !IsBonusMoneyMaxed() && !controllers->infoBox->AreIndicatorsVisible()) {
        ui.OfferMoneyBonusExtend(Lengths(*controllers->gameSettings).lengthBonusMoney.at(countExtensionBonusMoney));
        shownExtendBonusMoney = true;
    }
    ui.ShowMoneyBonusTimeFill(std::max(timerBonusMoney, 0.0f));
    ui.UpdateMoneyBonusTimerFill(timerBonusMoney);
}

void Boosts::UpdateTowerBonusSpeedTimer(bool canShowBonus) {
    BonusUIController& ui = controllers->uiController->bonusUI();
    if (IsBonusTowerSpeedActive()) {
        timerBonusTowerSpeed -= Time::Delta();
        // Runs down together with the boost, and stands still while no tower speed boost is
        // active.
        timerBonusEnemyHealth -= Time::Delta();
        ui.UpdateTowerSpeedBonusTimer(timerBonusTowerSpeed);
        ui.ShowTowerSpeedBonusWarning(timerBonusTowerSpeed <=
                                      static_cast<float>(Settings(*controllers->gameSettings).lengthDangerTime));
    }
    if (!IsBonusTowerSpeedActive()) {
        // As for the money boost.
        if (canShowBonus) ui.EndTowerSpeedBonus();
        countExtensionBonusTowerSpeed = 0;
        shownExtendBonusTowerSpeed = false;
        return ui.ShowTowerSpeedBonusOff(NextTowerBonusLength(), std::max(timerBonusTowerSpeed, 0.0f),
                                         timerBonusTowerSpeed);
    }
    if (!shownExtendBonusTowerSpeed && !IsBonusTowerSpeedMaxed() && !controllers->infoBox->AreIndicatorsVisible()) {
        ui.OfferTowerSpeedBonusExtend(
            Lengths(*controllers->gameSettings).lengthBonusTowerSpeed.at(countExtensionBonusTowerSpeed));
        shownExtendBonusTowerSpeed = true;
    }
    ui.ShowTowerSpeedBonusTimeFill(std::max(timerBonusTowerSpeed, 0.0f));
    ui.UpdateTowerSpeedBonusTimerFill(timerBonusTowerSpeed);
}

void Boosts::ResetMoneyBonusButton(bool canShowBonus) {
    BonusUIController& ui = controllers->uiController->bonusUI();
    if (canShowBonus) ui.EndMoneyBonus();
    countExtensionBonusMoney = 0;
    shownExtendBonusMoney = false;
    ui.UpdateMoneyBonusCombo(0);
    ui.UpdateMoneyBonusBattery(0);
    // The count has to be 0 by now, as the length shown is worked out from it.
    RecalculateMoneyBonusTimer();
}

void Boosts::ResetTowerSpeedBonusButton(bool canShowBonus) {
    BonusUIController& ui = controllers->uiController->bonusUI();
    if (canShowBonus) ui.EndTowerSpeedBonus();
    countExtensionBonusTowerSpeed = 0;
    shownExtendBonusTowerSpeed = false;
    ui.UpdateTowerSpeedBonusCombo(0);
    ui.UpdateTowerSpeedBonusBattery(0);
    RecalculateTowerBonusTimer();
}

void Boosts::AcceptMoneyBonus() {
    // One test picks the placement, and RewardFor turns that into the matching payment, so a start
    // is not paid as an extension.
    const AdPlacement placement = IsBonusMoneyActive() ? AdPlacement::MoneyExtend : AdPlacement::doublemoney;
    videos.HandleAdRewardType(placement, videos.RewardFor(placement));
}

void Boosts::StartMoneyBoost() {
    // Entry 0 is the length of the start; the extensions use the entries from 1 on. The timer is
    // replaced, not added to.
    timerBonusMoney = Lengths(*controllers->gameSettings).lengthBonusMoney.front();
    shownExtendBonusMoney = false;
    controllers->uiController->bonusUI().UpdateMoneyBonusBattery(1);
    controllers->uiController->bonusUI().StartMoneyBonus(timerBonusMoney);
    host.SaveBoosts();
}

void Boosts::ExtendMoneyBoost() {
    const int cap = Settings(*controllers->gameSettings).countMaximumExtensionBonus;
    // The count goes up before the lookup, so the first extension reads entry 1: 120 seconds left
    // and an entry of 300 give 420. At the cap the count stays put, so with a cap of 4 a further
    // extension adds entry 4 again and the index stays inside the table.
    countExtensionBonusMoney = std::min(countExtensionBonusMoney + 1, cap);
    const float added = Lengths(*controllers->gameSettings).lengthBonusMoney.at(countExtensionBonusMoney);
    timerBonusMoney += added;
    if (countExtensionBonusMoney == cap) shownExtendBonusMoney = false;

    BonusUIController& ui = controllers->uiController->bonusUI();
    ui.UpdateMoneyBonusCombo(countExtensionBonusMoney);
    // One more than the count, because the start itself fills the first step.
    ui.UpdateMoneyBonusBattery(countExtensionBonusMoney + 1);
    ui.ExtendMoneyBonus(added);
    host.SaveBoosts();
}

void Boosts::RewardMoneyBonus() {
    videos.HideWaitForAdScreen(true);
    videos.FinishWatchingAd();
    Analytics::LogRV(Used, AdPlacement::MoneyStart, 0);
    StartMoneyBoost();
    ContinueGame();
}

void Boosts::RewardExtendMoneyBonus() {
    videos.HideWaitForAdScreen(true);
    videos.FinishWatchingAd();
    ExtendMoneyBoost();
    // Logged after the extension, so the number includes the one just paid; a start is logged with
    // 0.
    Analytics::LogRV(Used, AdPlacement::MoneyExtend, countExtensionBonusMoney);
    ContinueGame();
}

void Boosts::RewardMoneyBonusBySpendDiamond() {
    // Read once, before the boost changes. A start makes the boost active, so asking again below
    // would report it as an extension.
    const bool extends = IsBonusMoneyActive();
    extends ? ExtendMoneyBoost() : StartMoneyBoost();
    // No video passes through IncentivizedReward here, so the reward tracks are told directly.
    controllers->adRewards->OnReward(extends ? AdPlacement::MoneyExtend : AdPlacement::doublemoney);
}

void Boosts::AcceptTowerSpeedBonus() {
    const AdPlacement placement = IsBonusTowerSpeedActive() ? AdPlacement::TowerSpeedExtend : AdPlacement::towerspeed;
    videos.HandleAdRewardType(placement, videos.RewardFor(placement));
}

// Takes its length from the caller, because the tutorial's boost is not in the table. The
// extension count must be set before the call, as the battery is drawn from it.
void Boosts::StartTowerSpeedBoost(float seconds) {
    timerBonusTowerSpeed = seconds;
    shownExtendBonusTowerSpeed = false;
    controllers->uiController->bonusUI().UpdateTowerSpeedBonusBattery(countExtensionBonusTowerSpeed + 1);
    controllers->uiController->bonusUI().StartTowerSpeedBonus(seconds);
    host.SaveBoosts();
}

void Boosts::CalculateToweSpeedBonus() {
    StartTowerSpeedBoost(Lengths(*controllers->gameSettings).lengthBonusTowerSpeed.front());
    ContinueGame();
}

void Boosts::CalculateToweSpeedBonusExtension() {
    countExtensionBonusTowerSpeed =
        std::min(countExtensionBonusTowerSpeed + 1, Settings(*controllers->gameSettings).countMaximumExtensionBonus);
    const float added = Lengths(*controllers->gameSettings).lengthBonusTowerSpeed.at(countExtensionBonusTowerSpeed);
    timerBonusTowerSpeed += added;
    // Every extension opens the way for a new offer; at the cap UpdateTowerBonusSpeedTimer makes
    // none.
    shownExtendBonusTowerSpeed = false;

    BonusUIController& ui = controllers->uiController->bonusUI();
    ui.UpdateTowerSpeedBonusCombo(countExtensionBonusTowerSpeed);
    ui.UpdateTowerSpeedBonusBattery(countExtensionBonusTowerSpeed + 1);
    ui.ExtendTowerSpeedBonus(added);
    host.SaveBoosts();
    ContinueGame();
}

void Boosts::RewardTowerSpeedBonus() {
    // Listeners are called before the boost starts, so they still see the timer as it was.
    onTowerSpeedBoostPaid.Invoke();
    videos.HideWaitForAdScreen(true);
    videos.FinishWatchingAd();
    controllers->prefs->SetInt(SAVE_OpenedTowerSpeedBonus, 1);
    Analytics::LogRV(Used, AdPlacement::towerspeed, 0);
    CalculateToweSpeedBonus();
}

void Boosts::RewardExtendTowerSpeedBonus() {
    onTowerSpeedBoostPaid.Invoke();
    videos.HideWaitForAdScreen(true);
    videos.FinishWatchingAd();
    CalculateToweSpeedBonusExtension();
    Analytics::LogRV(Used, AdPlacement::TowerSpeedExtend, countExtensionBonusTowerSpeed);
}

void Boosts::RewardTowerSpeedBonusByUseDiamond() {
    videos.HideWaitForAdScreen(true);
    if (IsBonusTowerSpeedActive()) {
        onTowerSpeedBoostPaid.Invoke();
        CalculateToweSpeedBonusExtension();
        // Told directly, as with the money boost, since gems bring no video to count.
        controllers->adRewards->OnReward(AdPlacement::TowerSpeedExtend);
    } else {
        controllers->prefs->SetInt(SAVE_OpenedTowerSpeedBonus, 1);
        CalculateToweSpeedBonus();
        controllers->adRewards->OnReward(AdPlacement::towerspeed);
    }
}

// Does nothing once the tower speed bonus has been used. The boost is free, so it is neither
// logged as a video nor counted by the reward tracks.
void Boosts::GrantFTUETowerSpeedBonus(TowerBonusOverview& page) {
    if (controllers->tutorial->HasUsedTowerSpeedBonus()) return;
    videos.HideWaitForAdScreen(true);
    videos.FinishWatchingAd();
    controllers->prefs->SetInt(SAVE_OpenedTowerSpeedBonus, 1);
    // Set before StartTowerSpeedBoost, which draws the battery at count plus one, here 2. The next
    // extension then raises the count to 2 and adds entry 2, if the cap allows it.
    countExtensionBonusTowerSpeed = 1;
    // The enemy health timer gets the same length as the boost, so the two run down side by side.
    timerBonusEnemyHealth = Lengths(*controllers->gameSettings).tutorialTowerSpeedTime;
    StartTowerSpeedBoost(timerBonusEnemyHealth);
    onFreeTowerSpeedBoost.Invoke(&page);
    ContinueGame();
}

}  // namespace game
