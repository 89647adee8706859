/*
 * Passes each boost's changes on twice: as an event, and as a direct call to that boost's screen
 * if there is one. The Use methods open a screen, the Start methods announce a boost, and the
 * Update and Show methods carry its running values. Two flags per boost steer the rest: one keeps
 * the indicator away once the screen has been opened, the other stops a zero timer from being
 * written again. Both are cleared when the boost starts, so a new Start method has to clear them
 * too.
 */
#include "game/economy/boosts/BonusUIController.h"

#include "game/base/BaseGameController.h"
#include "game/base/values/TimeFormatter.h"
#include "game/base/values/TimerText.h"
#include "game/battle/stage/StageScript.h"
#include "game/economy/boosts/BonusOverviewScript.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

REGISTER(BonusUIController);

namespace {

// The hours appear from exactly one hour on: 3600 gives "hh:MM:SS", while 3599 still gives
// "mm:SS".
std::string_view TimeFormatOf(float seconds) {
    return seconds >= 3600 ? "hh:MM:SS" : "mm:SS";
}

std::string FormatTime(float seconds) {
    return TimeFormatter::FloatToTimeFormat(seconds, TimeFormatOf(seconds));
}

}  // namespace

void BonusUIController::OnInitialize() {
    for (const auto& button : {bonusMoney, bonusMoneyInactive, bonusMoneyExtend, bonusTowerSpeed,
                               bonusTowerSpeedInactive, bonusTowerSpeedExtend})
        button->Initialize(*this);
    moneyBonusScreenOpened = false;
    towerBonusScreenOpened = false;
    // Cleared so that the first zero after initialising is still written out once.
    moneyTimerAtZero = towerTimerAtZero = false;
    UpdateBoostIndicators();
}

// An indicator needs the first tutorial steps done, enough waves cleared, its boost off and its
// screen not yet opened. Because only a start clears the opened flag, a player who has looked at
// the screen sees the indicator again only after a boost has started and run out.
void BonusUIController::UpdateBoostIndicators() {
    const bool isDue =
        controllers->tutorial->CompletedFirstSteps() &&
        controllers->achievements->CountWavesCleared() >= controllers->gameSettings->FTUE.waveBoosterIndicatorShow;
    moneyBoostIndicator->SetActive(isDue && !controllers->ads->boosts.IsBonusMoneyActive() && !moneyBonusScreenOpened);
    towerBoostIndicator->SetActive(isDue && !controllers->ads->boosts.IsBonusTowerSpeedActive() &&
                                   !towerBonusScreenOpened);
}

// The battery stages go out as events even when no screen exists. The timer seconds have no event
// and reach only a screen.
void BonusUIController::HandleLoad() {
    UpdateMoneyBonusBattery(0);
    UpdateTowerSpeedBonusBattery(0);
    UpdateMoneyBonusTimerFill(0);
    UpdateTowerSpeedBonusTimerFill(0);
}

// What the holder's GetInstance would give without loading or initialising, less the search for the loader.
Ref<BonusOverviewScript> BonusUIController::Screen(LazyScreens screen, ScreenLoader& found) const {
    UIResourced& holder = controllers->infoBox->ResourcedUI();
    // The holder is kept beside the loader, since a loader belongs to the holder it came from. A
    // different holder, or an earlier search that found nothing, leads to a new search.
    if (found.holder.Get() != &holder || !found.loader) found = {&holder, holder.GetLoader(screen)};
    // The holder reports a screen without a loader.
    if (!found.loader) return holder.GetInstance<BonusOverviewScript>(screen, false, false);
    // The result can be null, so callers test it before use.
    return found.loader->GetInstance(false, nullptr).As<BonusOverviewScript>();
}

Ref<BonusOverviewScript> BonusUIController::MoneyScreen() const {
    return Screen(LazyScreens::MoneyBoost, moneyScreenLoader);
}

Ref<BonusOverviewScript> BonusUIController::TowerScreen() const {
    return Screen(LazyScreens::TowerBoost, towerScreenLoader);
}

bool BonusUIController::IsTooEarlyFor(int firstInvasion) const {
    const StageScript& stage = *controllers->stageActive;
    // Invasions are counted from zero here, hence the added one. With a first invasion of 3,
    // Invasion() 0 and 1 are too early, and 2 is allowed because 3 < 3 is false. Later stages have
    // no such limit.
    return stage.IsFirstStage() && stage.Invasion() + 1 < firstInvasion;
}

// Keeps the event and the screen on the same text. At zero the screen gets no text; the indicators
// are refreshed instead, because the boost may just have ended.
void BonusUIController::ShowTimer(Event<std::string>& event, TimerText& timer, BonusOverviewScript* screen,
                                  float seconds) {
    const std::string& text = timer.Of(seconds, TimeFormatOf(seconds));
    event.Invoke(text);
    if (seconds <= 0)
        UpdateBoostIndicators();
    else if (screen)
        screen->SetTimer(text);
}

// Does nothing during the tower boost lesson, which would otherwise be interrupted by the other
// boost's screen.
void BonusUIController::UseMoneyBonus() {
    if (!controllers || controllers->tutorial->IsTowerBoostTutorial() ||
        IsTooEarlyFor(controllers->gameSettings->roundCountMoneyBonus))
        return;
    BlockInteractionGenericButton();
    controllers->infoBox->PushMoneyBonusOverview();
    // Set before the refresh below, which reads it to take the indicator away at once.
    moneyBonusScreenOpened = true;
    UpdateBoostIndicators();
}

void BonusUIController::UseTowerSpeedBonus() {
    if (!controllers) return;
    // In this tutorial stage the button has to work even in a round that is normally too early, so
    // the round check is skipped.
    const bool isTaught = controllers->tutorial->CurrentTutorial() == TutorialStage::TOWERBOOST1;
    if (!isTaught && IsTooEarlyFor(controllers->gameSettings->roundCountTowerSpeedBonus)) return;
    BlockInteractionGenericButton();
    controllers->infoBox->PushTowerSpeedBonusOverview();
    towerBonusScreenOpened = true;
    UpdateBoostIndicators();
}

// Clearing the zero flag lets the end of this boost be written out again. If it stayed set, a zero
// arriving before any positive time would be skipped.
void BonusUIController::StartMoneyBonus(float seconds) {
    onStartMoneyBonus.Invoke(FormatTime(seconds));
    moneyBonusScreenOpened = false;
    moneyTimerAtZero = false;
    UpdateBoostIndicators();
}

void BonusUIController::StartTowerSpeedBonus(float seconds) {
    onStartTowerSpeedBonus.Invoke(FormatTime(seconds));
    towerBonusScreenOpened = false;
    towerTimerAtZero = false;
    UpdateBoostIndicators();
}

// Resets the same state as StartMoneyBonus, but raises a separate event, so that listeners can
// tell a restored boost from a new one.
void BonusUIController::StartMoneyBonusOnLoad(float seconds) {
    onStartMoneyBonusOnLoad.Invoke(FormatTime(seconds));
    moneyBonusScreenOpened = false;
    moneyTimerAtZero = false;
    UpdateBoostIndicators();
}

void BonusUIController::StartTowerSpeedBonusOnLoad(float seconds) {
    onStartTowerSpeedBonusOnLoad.Invoke(FormatTime(seconds));
    towerBonusScreenOpened = false;
    towerTimerAtZero = false;
    UpdateBoostIndicators();
}

// Unlike a start, an extension changes neither the flags nor the indicators.
void BonusUIController::ExtendMoneyBonus(float addedSeconds) {
    onExtendMoneyBonus.Invoke(FormatTime(addedSeconds));
}

void BonusUIController::ExtendTowerSpeedBonus(float addedSeconds) {
    onExtendTowerSpeedBonus.Invoke(FormatTime(addedSeconds));
}

void BonusUIController::OfferMoneyBonusExtend(float seconds) {
    onOfferExtendMoneyBonus.Invoke(FormatTime(seconds));
}

void BonusUIController::OfferTowerSpeedBonusExtend(float seconds) {
    // This text comes from FloatToCountdown, so a change to FormatTime reaches the money offer but
    // not this one.
    onOfferExtendTowerSpeedBonus.Invoke(TimeFormatter::FloatToCountdown(seconds));
}

// Without a boost these come every frame with zero, which needs writing only once.
void BonusUIController::UpdateMoneyBonusTimer(float seconds) {
    // The exchange stands first so that the flag is updated on every call. From a running boost,
    // the first 0 finds the flag false, sets it and is written below; the next 0 finds it true and
    // only refreshes the indicators, without a screen lookup. A 5 clears the flag and is shown
    // again.
    if (std::exchange(moneyTimerAtZero, seconds <= 0) && seconds <= 0) return UpdateBoostIndicators();
    ShowTimer(onChangeMoneyBonusTimer, moneyTimerText, MoneyScreen(), seconds);
}

void BonusUIController::UpdateTowerSpeedBonusTimer(float seconds) {
    if (std::exchange(towerTimerAtZero, seconds <= 0) && seconds <= 0) return UpdateBoostIndicators();
    ShowTimer(onChangeTowerSpeedBonusTimer, towerTimerText, TowerScreen(), seconds);
}

// There is no event for this value, so without a screen it is dropped.
void BonusUIController::UpdateMoneyBonusTimerFill(float seconds) {
    if (const auto screen = MoneyScreen()) screen->SetCurrentTimer(seconds);
}

void BonusUIController::UpdateTowerSpeedBonusTimerFill(float seconds) {
    if (const auto screen = TowerScreen()) screen->SetCurrentTimer(seconds);
}

// The event goes out whether or not the screen exists, so its listeners do not depend on the
// screen being open.
void BonusUIController::UpdateMoneyBonusCombo(int extensions) {
    onChangeMoneyCombo.Invoke(extensions);
    if (const auto screen = MoneyScreen()) screen->SetCombo(extensions);
}

void BonusUIController::UpdateTowerSpeedBonusCombo(int extensions) {
    onChangeTowerSpeedCombo.Invoke(extensions);
    if (const auto screen = TowerScreen()) screen->SetCombo(extensions);
}

void BonusUIController::UpdateMoneyBonusBattery(int stage) {
    onChangeMoneyBattery.Invoke(stage);
    if (const auto screen = MoneyScreen()) screen->SetBatteryVisual(stage);
}

void BonusUIController::UpdateTowerSpeedBonusBattery(int stage) {
    onChangeTowerSpeedBattery.Invoke(stage);
    if (const auto screen = TowerScreen()) screen->SetBatteryVisual(stage);
}

void BonusUIController::UpdateMoneyBonusAmount(float seconds) {
    if (const auto screen = MoneyScreen()) screen->SetNextBonusAmount(seconds);
}

void BonusUIController::UpdateTowerSpeedBonusAmount(float seconds) {
    if (const auto screen = TowerScreen()) screen->SetNextBonusAmount(seconds);
}

void BonusUIController::ShowMoneyBonusTimeFill(float seconds) {
    onShowMoneyTimeFill.Invoke(seconds);
    if (const auto screen = MoneyScreen()) screen->SetBatteryFill(seconds);
}

void BonusUIController::ShowTowerSpeedBonusTimeFill(float seconds) {
    onShowTowerSpeedTimeFill.Invoke(seconds);
    if (const auto screen = TowerScreen()) screen->SetBatteryFill(seconds);
}

void BonusUIController::VisualizeMoneyBonus() {
    if (const auto screen = MoneyScreen()) screen->StartVisualizingBoost();
}

void BonusUIController::VisualizeTowerSpeedBonus() {
    if (const auto screen = TowerScreen()) screen->StartVisualizingBoost();
}

// Returns the display to zero time while keeping the given extension count, which serves as both
// combo and battery stage. The offered amount is the first length in the list, so that list must
// not be empty.
void BonusUIController::RecalculateMoneyBonus(int extensions) {
    UpdateMoneyBonusCombo(extensions);
    UpdateMoneyBonusBattery(extensions);
    ShowMoneyBonusTimeFill(0);
    UpdateMoneyBonusAmount(controllers->gameSettings->adSettings->boostTimersUsed->lengthBonusMoney.front());
    UpdateMoneyBonusTimerFill(0);
    // Goes through the zero flag like any other update: if zero has already been written, this
    // only refreshes the indicators.
    UpdateMoneyBonusTimer(0);
}

// Leaves combo and battery stage as they are, unlike the money version. During the lesson the
// offered amount is the tutorial's own length instead of the first regular one.
void BonusUIController::RecalculateTowerBonus() {
    const BoosterSettings& lengths = *controllers->gameSettings->adSettings->boostTimersUsed;
    ShowTowerSpeedBonusTimeFill(0);
    UpdateTowerSpeedBonusTimerFill(0);
    UpdateTowerSpeedBonusAmount(controllers->tutorial->IsTowerBoostTutorial() ? lengths.tutorialTowerSpeedTime
                                                                              : lengths.lengthBonusTowerSpeed.front());
    UpdateTowerSpeedBonusTimer(0);
}

// Raises three events and makes five screen calls in the order of the single updates. The next
// amount and the timer seconds go to the screen alone, as they have no event.
void BonusUIController::ShowOff(const OffLook& events, Ref<BonusOverviewScript> (BonusUIController::*screenOf)() const,
                                float nextSeconds, float fillSeconds, float timerSeconds) {
    events.combo.Invoke(0);
    // A screen that closes meanwhile is let go by its reference; none opens in between.
    const Ref<BonusOverviewScript> screen = (this->*screenOf)();
    if (screen) screen->SetCombo(0);
    events.battery.Invoke(0);
    if (screen) screen->SetBatteryVisual(0);
    if (screen) screen->SetNextBonusAmount(nextSeconds);
    events.timeFill.Invoke(fillSeconds);
    if (screen) screen->SetBatteryFill(fillSeconds);
    if (screen) screen->SetCurrentTimer(timerSeconds);
}

void BonusUIController::ShowMoneyBonusOff(float nextSeconds, float fillSeconds, float timerSeconds) {
    // OffLook holds references, so this temporary only lends the events. It lives until ShowOff
    // returns and must not be stored there.
    ShowOff({onChangeMoneyCombo, onChangeMoneyBattery, onShowMoneyTimeFill}, &BonusUIController::MoneyScreen,
            nextSeconds, fillSeconds, timerSeconds);
}

void BonusUIController::ShowTowerSpeedBonusOff(float nextSeconds, float fillSeconds, float timerSeconds) {
    ShowOff({onChangeTowerSpeedCombo, onChangeTowerSpeedBattery, onShowTowerSpeedTimeFill},
            &BonusUIController::TowerScreen, nextSeconds, fillSeconds, timerSeconds);
}

}  // namespace game
