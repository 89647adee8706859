/*
 * Runs the money and tower-speed boosts from purchase to expiry. A timer above zero is what makes
 * a boost active, and that decides whether a purchase starts or extends it. The Accept methods ask
 * for a video, the Reward methods pay through the start and extend methods, and UpdateRV counts
 * down and resets a boost that has run out. The extension count picks the entry in the list of
 * lengths, so it has to stay between 0 and the configured cap. After a load, LoadBonusTimers has
 * to run before RecalculateBonusTimers, which takes the time away off the loaded values.
 */
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

using enum Analytics::RVLogType;

namespace {

constexpr std::string_view kMoneyCounterKey = "MoneyBoostCounter";
constexpr std::string_view kTowerCounterKey = "TowerSpeedBoostCounter";
constexpr std::string_view kOpenedTowerSpeedKey = "OpenedTowerSpeedBonus";

const AdSettings& Settings(const GameController& hub) {
    return *hub.gameSettings->adSettings;
}

const BoosterSettings& Lengths(const GameController& hub) {
    return *Settings(hub).boostTimersUsed;
}

// A stored infinity would never count down and a NaN fails every comparison, so both load as 0. A
// negative value passes through and counts as inactive.
float LoadSeconds(std::string_view key) {
    const float seconds = GameController::preferences().GetFloat(key);
    return std::isfinite(seconds) ? seconds : 0;
}

}  // namespace

void GameController::LoadBonusTimers() {
    // The counts later index the lists of lengths, so a damaged save must not push them out of
    // range. With a cap of 3, a stored 9 loads as 3 and a stored -1 as 0. The lists need at least
    // cap + 1 entries.
    const int cap = Settings(*this).countMaximumExtensionBonus;
    timerBonusMoney = LoadSeconds("MoneyBoostTime");
    timerBonusTowerSpeed = LoadSeconds("TowerSpeedBoostTime");
    timerBonusEnemyHealth = LoadSeconds("EnemyBoostTime");
    countExtensionBonusMoney = std::clamp(preferences().GetInt(kMoneyCounterKey), 0, cap);
    countExtensionBonusTowerSpeed = std::clamp(preferences().GetInt(kTowerCounterKey), 0, cap);
}

void GameController::RecalculateBonusTimers() {
    BonusUIController& ui = uiController->bonusUI();
    // A clock that went back gives no time back.
    const float elapsed = std::max(static_cast<float>((CurrentTime() - lastTimeOnlineTimestamp).TotalSeconds()), 0.0f);

    if (!IsBonusMoneyActive()) {
        countExtensionBonusMoney = 0;
    } else {
        // With 100 seconds left and 130 away, the timer stops at 0 instead of -30 and the boost
        // ends here.
        timerBonusMoney = std::max(timerBonusMoney - elapsed, 0.0f);
        if (!IsBonusMoneyActive()) {
            ResetMoneyBonusButton(true);
            // The reset clears the count in memory only; the stored one is cleared here so that
            // the next load does not bring it back.
            preferences().SetInt(kMoneyCounterKey, 0);
        }
        ui.RecalculateMoneyBonus(countExtensionBonusMoney);
        // Above the limit no extension is offered. Clearing the flag lets UpdateBonusMoneyTimer
        // offer one when the time has fallen to the limit.
        if (IsBonusMoneyMaxed()) shownExtendBonusMoney = false;
    }

    if (!IsBonusTowerSpeedActive()) {
        countExtensionBonusTowerSpeed = 0;
    } else {
        timerBonusTowerSpeed = std::max(timerBonusTowerSpeed - elapsed, 0.0f);
        // Not held at zero like the other timers; a negative value simply counts as inactive.
        timerBonusEnemyHealth -= elapsed;
        if (!IsBonusTowerSpeedActive()) {
            ResetTowerSpeedBonusButton(true);
            preferences().SetInt(kTowerCounterKey, 0);
        }
        ui.RecalculateTowerBonus();
        ui.UpdateTowerSpeedBonusCombo(countExtensionBonusTowerSpeed);
        ui.UpdateTowerSpeedBonusBattery(countExtensionBonusTowerSpeed);
        if (IsBonusTowerSpeedMaxed()) shownExtendBonusTowerSpeed = false;
    }
    // These come last because the offered lengths depend on the active states and counts settled
    // above.
    RecalculateMoneyBonusTimer();
    RecalculateTowerBonusTimer();
}

void GameController::RecalculateMoneyBonusTimer() {
    uiController->bonusUI().UpdateMoneyBonusAmount(
        BoosterSettings::NextLength(Lengths(*this).lengthBonusMoney, IsBonusMoneyActive(), countExtensionBonusMoney));
}

void GameController::RecalculateTowerBonusTimer() {
    const BoosterSettings& lengths = Lengths(*this);
    const float next = BoosterSettings::NextLength(lengths.lengthBonusTowerSpeed, IsBonusTowerSpeedActive(),
                                                   countExtensionBonusTowerSpeed);
    // During the tutorial the screen shows the length that GrantFTUETowerSpeedBonus gives, not the
    // next one in the list.
    uiController->bonusUI().UpdateTowerSpeedBonusAmount(
        tutorialController->IsTowerBoostTutorial() ? lengths.tutorialTowerSpeedTime : next);
}

// The rewards call this after changing timer and count, so the recalculated offers already
// describe the next purchase.
void GameController::ContinueGame() {
    UnpauseGame();
    RecalculateMoneyBonusTimer();
    RecalculateTowerBonusTimer();
}

void GameController::UpdateRV() {
    BonusUIController& ui = uiController->bonusUI();
    // Only the first stage has conditions; on any other stage the boosts are unlocked at once.
    const bool isUnlocked =
        !stageActive->IsFirstStage() || (tutorialController->CompletedFirstSteps() &&
                                         achievements->CountWavesCleared() >= Settings(*this).waveUnlockBoosters);
    if (!isUnlocked) {
        ui.bonusMoney->Hide();
        ui.bonusTowerSpeed->Hide();
        // Forgetting that the buttons were shown lets the branch below bring them back after the
        // unlock.
        didShowBonusMoney = didShowBonusTowerSpeed = false;
    } else if (CanPushInfo() && !infoBox->AreIndicatorsVisible()) {
        // The exchange stands first so that the flag is set even while a boost runs. The button is
        // then left alone here, and ResetMoneyBonusButton brings it back when the boost ends.
        if (!std::exchange(didShowBonusMoney, true) && !IsBonusMoneyActive()) ui.EndMoneyBonus();
        if (!std::exchange(didShowBonusTowerSpeed, true) && !IsBonusTowerSpeedActive()) ui.EndTowerSpeedBonus();
    }
    if (ui.hyperModeMoney) ui.hyperModeMoney->SetActive(IsBonusMoneyActive());

    // Neither boost loses time while an ad is being waited for.
    if (IsWaitingForAd()) return;
    UpdateBonusMoneyTimer(isUnlocked);
    UpdateTowerBonusSpeedTimer(isUnlocked);
}

void GameController::UpdateBonusMoneyTimer(bool canShowBonus) {
    BonusUIController& ui = uiController->bonusUI();
    if (IsBonusMoneyActive()) {
        timerBonusMoney -= Time::Delta();
        ui.UpdateMoneyBonusTimer(timerBonusMoney);
        ui.ShowMoneyBonusWarning(timerBonusMoney <= static_cast<float>(Settings(*this).lengthDangerTime));
    }
    // Tested again because the subtraction may have just ended the boost: 0.01 seconds left less a
    // frame of 0.02 gives -0.01, and the reset follows in the same frame. While no boost runs, the
    // reset is repeated on each call and holds the count at 0, so it has to stay harmless to
    // repeat.
    if (!IsBonusMoneyActive()) {
        ResetMoneyBonusButton(canShowBonus);
    } else if (!shownExtendBonusMoney && !IsBonusMoneyMaxed() && !infoBox->AreIndicatorsVisible()) {
        ui.OfferMoneyBonusExtend(Lengths(*this).lengthBonusMoney.at(countExtensionBonusMoney));
        shownExtendBonusMoney = true;
    }
    // The timer can end slightly below zero, so this call gets it held at 0; the next one gets the
    // raw value.
    ui.ShowMoneyBonusTimeFill(std::max(timerBonusMoney, 0.0f));
    ui.UpdateMoneyBonusTimerFill(timerBonusMoney);
}

void GameController::UpdateTowerBonusSpeedTimer(bool canShowBonus) {
    BonusUIController& ui = uiController->bonusUI();
    if (IsBonusTowerSpeedActive()) {
        timerBonusTowerSpeed -= Time::Delta();
        // This timer has no countdown of its own and moves only while the tower-speed boost runs.
        timerBonusEnemyHealth -= Time::Delta();
        ui.UpdateTowerSpeedBonusTimer(timerBonusTowerSpeed);
        ui.ShowTowerSpeedBonusWarning(timerBonusTowerSpeed <= static_cast<float>(Settings(*this).lengthDangerTime));
    }
    if (!IsBonusTowerSpeedActive()) {
        ResetTowerSpeedBonusButton(canShowBonus);
    } else if (!shownExtendBonusTowerSpeed && !IsBonusTowerSpeedMaxed() && !infoBox->AreIndicatorsVisible()) {
        ui.OfferTowerSpeedBonusExtend(Lengths(*this).lengthBonusTowerSpeed.at(countExtensionBonusTowerSpeed));
        shownExtendBonusTowerSpeed = true;
    }
    ui.ShowTowerSpeedBonusTimeFill(std::max(timerBonusTowerSpeed, 0.0f));
    ui.UpdateTowerSpeedBonusTimerFill(timerBonusTowerSpeed);
}

void GameController::ResetMoneyBonusButton(bool canShowBonus) {
    BonusUIController& ui = uiController->bonusUI();
    // A locked boost keeps its button untouched, but its count and offer flag are still cleared.
    if (canShowBonus) ui.EndMoneyBonus();
    countExtensionBonusMoney = 0;
    shownExtendBonusMoney = false;
    ui.UpdateMoneyBonusCombo(0);
    ui.UpdateMoneyBonusBattery(0);
    // Has to follow the clearing of the count, from which the next length is taken.
    RecalculateMoneyBonusTimer();
}

void GameController::ResetTowerSpeedBonusButton(bool canShowBonus) {
    BonusUIController& ui = uiController->bonusUI();
    if (canShowBonus) ui.EndTowerSpeedBonus();
    countExtensionBonusTowerSpeed = 0;
    shownExtendBonusTowerSpeed = false;
    ui.UpdateTowerSpeedBonusCombo(0);
    ui.UpdateTowerSpeedBonusBattery(0);
    RecalculateTowerBonusTimer();
}

void GameController::AcceptMoneyBonus() {
    // The placement is fixed when the video is asked for. Taking the reward from RewardFor means
    // that a video fetched only on a retry pays the same.
    const AdPlacement placement = IsBonusMoneyActive() ? AdPlacement::MoneyExtend : AdPlacement::doublemoney;
    HandleAdRewardType(placement, RewardFor(placement));
}

void GameController::StartMoneyBoost() {
    // Replaces the timer instead of adding to it. The first entry belongs to a count of 0, which
    // the reset has left behind.
    timerBonusMoney = Lengths(*this).lengthBonusMoney.front();
    shownExtendBonusMoney = false;
    uiController->bonusUI().UpdateMoneyBonusBattery(1);
    uiController->bonusUI().StartMoneyBonus(timerBonusMoney);
    SaveBoosts();
}

void GameController::ExtendMoneyBoost() {
    const int cap = Settings(*this).countMaximumExtensionBonus;
    // With a cap of 3, a count of 1 becomes 2 and adds entry 2, and the battery shows 3. At 3 the
    // count stays, and entry 3 is added again on each further purchase.
    countExtensionBonusMoney = std::min(countExtensionBonusMoney + 1, cap);
    const float added = Lengths(*this).lengthBonusMoney.at(countExtensionBonusMoney);
    timerBonusMoney += added;
    if (countExtensionBonusMoney == cap) shownExtendBonusMoney = false;

    BonusUIController& ui = uiController->bonusUI();
    ui.UpdateMoneyBonusCombo(countExtensionBonusMoney);
    ui.UpdateMoneyBonusBattery(countExtensionBonusMoney + 1);
    ui.ExtendMoneyBonus(added);
    SaveBoosts();
}

void GameController::RewardMoneyBonus() {
    HideWaitForAdScreen(true);
    FinishWatchingAd();
    Analytics::LogRV(Used, AdPlacement::MoneyStart, 0);
    StartMoneyBoost();
    ContinueGame();
}

void GameController::RewardExtendMoneyBonus() {
    HideWaitForAdScreen(true);
    FinishWatchingAd();
    ExtendMoneyBoost();
    // Logged after the extension so that the reported count includes it.
    Analytics::LogRV(Used, AdPlacement::MoneyExtend, countExtensionBonusMoney);
    ContinueGame();
}

void GameController::RewardMoneyBonusBySpendDiamond() {
    // Read before paying, because starting a boost makes it active and would turn the report below
    // into an extension.
    const bool extends = IsBonusMoneyActive();
    extends ? ExtendMoneyBoost() : StartMoneyBoost();
    // No video is involved, so IncentivizedReward does not report this purchase and it has to be
    // done here.
    adRewards->OnReward(extends ? AdPlacement::MoneyExtend : AdPlacement::doublemoney);
}

void GameController::AcceptTowerSpeedBonus() {
    const AdPlacement placement = IsBonusTowerSpeedActive() ? AdPlacement::TowerSpeedExtend : AdPlacement::towerspeed;
    HandleAdRewardType(placement, RewardFor(placement));
}

void GameController::StartTowerSpeedBoost(float seconds) {
    timerBonusTowerSpeed = seconds;
    shownExtendBonusTowerSpeed = false;
    // The battery follows the count: 1 for a normal start from 0, and 2 for the tutorial's boost,
    // which sets the count to 1 first.
    uiController->bonusUI().UpdateTowerSpeedBonusBattery(countExtensionBonusTowerSpeed + 1);
    uiController->bonusUI().StartTowerSpeedBonus(seconds);
    SaveBoosts();
}

void GameController::CalculateToweSpeedBonus() {
    StartTowerSpeedBoost(Lengths(*this).lengthBonusTowerSpeed.front());
    ContinueGame();
}

void GameController::CalculateToweSpeedBonusExtension() {
    countExtensionBonusTowerSpeed =
        std::min(countExtensionBonusTowerSpeed + 1, Settings(*this).countMaximumExtensionBonus);
    const float added = Lengths(*this).lengthBonusTowerSpeed.at(countExtensionBonusTowerSpeed);
    timerBonusTowerSpeed += added;
    // Cleared on each extension, where the money boost does so only at the cap, so a further
    // extension can be offered as soon as the time is within the limit.
    shownExtendBonusTowerSpeed = false;

    BonusUIController& ui = uiController->bonusUI();
    ui.UpdateTowerSpeedBonusCombo(countExtensionBonusTowerSpeed);
    ui.UpdateTowerSpeedBonusBattery(countExtensionBonusTowerSpeed + 1);
    ui.ExtendTowerSpeedBonus(added);
    SaveBoosts();
    ContinueGame();
}

void GameController::RewardTowerSpeedBonus() {
    // Comes before the payment, whose recalculation asks the tutorial controller which length to
    // show.
    tutorialController->SetTowerSpeedTutorialCompleted();
    HideWaitForAdScreen(true);
    FinishWatchingAd();
    preferences().SetInt(kOpenedTowerSpeedKey, 1);
    Analytics::LogRV(Used, AdPlacement::towerspeed, 0);
    CalculateToweSpeedBonus();
}

void GameController::RewardExtendTowerSpeedBonus() {
    tutorialController->SetTowerSpeedTutorialCompleted();
    HideWaitForAdScreen(true);
    FinishWatchingAd();
    // Resumes the battle itself and raises the count, so no ContinueGame follows and the log below
    // reports the new count.
    CalculateToweSpeedBonusExtension();
    Analytics::LogRV(Used, AdPlacement::TowerSpeedExtend, countExtensionBonusTowerSpeed);
}

void GameController::RewardTowerSpeedBonusByUseDiamond() {
    HideWaitForAdScreen(true);
    if (IsBonusTowerSpeedActive()) {
        tutorialController->SetTowerSpeedTutorialCompleted();
        CalculateToweSpeedBonusExtension();
        adRewards->OnReward(AdPlacement::TowerSpeedExtend);
    } else {
        preferences().SetInt(kOpenedTowerSpeedKey, 1);
        CalculateToweSpeedBonus();
        adRewards->OnReward(AdPlacement::towerspeed);
    }
}

void GameController::GrantFTUETowerSpeedBonus(TowerBonusOverview& page) {
    // The free boost is given only once; a repeated call leaves timers, count and pause as they
    // are.
    if (tutorialController->HasUsedTowerSpeedBonus()) return;
    HideWaitForAdScreen(true);
    FinishWatchingAd();
    preferences().SetInt(kOpenedTowerSpeedKey, 1);
    // Has to be set before the start, which reads it for the battery. The first paid extension
    // then goes on to count 2, if the cap allows it.
    countExtensionBonusTowerSpeed = 1;
    // Both timers get the same length and count down together, so without an extension they end
    // together.
    timerBonusEnemyHealth = Lengths(*this).tutorialTowerSpeedTime;
    StartTowerSpeedBoost(timerBonusEnemyHealth);
    tutorialController->EndTowerBoost2(&page);
    ContinueGame();
}

}  // namespace game
