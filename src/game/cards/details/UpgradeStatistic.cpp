/*
 * Animates one bar of the upgrade screen through the states Prepared, Show, Ready, Upgrade and
 * Done. Prepare works out the gain, ShowBar and Upgrade start the two timed phases, and the screen
 * polls the state between them. The animator's speed parameter also drives the delays and the
 * count, so one SetSpeed call hurries everything.
 */
#include "game/cards/details/UpgradeStatistic.h"

#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(UpgradeStatistic);

namespace {

constexpr std::string_view kShow = "Show";
constexpr std::string_view kUpgrade = "Upgrade";
constexpr std::string_view kSpeed = "Speed";
// Gains below this count up at their own rate.
constexpr int kTinyGain = 10;

}  // namespace

void UpgradeStatistic::Prepare(const TowerCardState& card) {
    const CardStatistic statistic(*controllers->cardController, card, type);
    // The card has already levelled up: now at level 5, it compares level 4 with level 5. Showing
    // 120 and 132 gives a current value of 120 and a gain of 12.
    currentValue = statistic.Displayed(card.Level() - 1);
    addedValue = statistic.Displayed(std::min(card.Level(), card.maxLevel)) - currentValue;
    isUsed = addedValue > 0 && currentValue > 0;
    currentState = UpgradeState::Prepared;
    SetActive(isUsed);
    onPrepare.Invoke();
    // An unused bar goes straight to Done, so the screen's wait for each bar to finish passes it
    // by.
    if (!isUsed) return SetDone();
    animator->Play("Reset");
    animator->SetBool(kShow, false);
    animator->SetBool(kUpgrade, false);
    onSetCurrentAmount.Invoke(currentValue);
    onAddedValueNonZero.Invoke(true);
    onSetAddedAmount.Invoke(addedValue);
}

float UpgradeStatistic::Speed() const {
    return animator->GetFloat(kSpeed);
}

void UpgradeStatistic::SetSpeed(float speed) {
    // Ignored until ShowBar has run, which is why the screen sets the speed again right after
    // showing a bar.
    if (isUsed && currentState > UpgradeState::Prepared) animator->SetFloat(kSpeed, speed);
}

Task UpgradeStatistic::Delay(float seconds) {
    // Speed is read afresh each frame, so a tap shortens a wait already under way: 2 seconds at
    // speed 10 last about 0.2.
    for (; seconds > 0; seconds -= Time::Delta() * Speed()) co_await NextFrame{};
}

void UpgradeStatistic::ShowBar() {
    currentState = UpgradeState::Show;
    animator->SetBool(kShow, true);
    onShow.Invoke();
    StartTask(BecomeReady());
}

Task UpgradeStatistic::BecomeReady() {
    co_await Delay(readyDelay);
    currentState = UpgradeState::Ready;
    onReady.Invoke();
}

void UpgradeStatistic::Upgrade() {
    currentState = UpgradeState::Upgrade;
    animator->SetBool(kUpgrade, true);
    onUpgrade.Invoke();
    StartTask(CountUp());
}

Task UpgradeStatistic::CountUp() {
    co_await Delay(upgradeDelay);
    const float rate = addedValue < kTinyGain ? upgradeSpeedTiny : upgradeSpeedNormal;
    for (float share = 0; share < 1;) {
        co_await NextFrame{};
        // The rate is the share gained per second, so a rate of 2 takes half a second. The cap at
        // 1 makes the last step land exactly on the full gain.
        share = std::min(share + Time::Delta() * rate * Speed(), 1.0f);
        // Multiplies in double because a float cannot hold every integer above about 16.7 million.
        onSetCurrentAmount.Invoke(currentValue + FloorToInt(static_cast<double>(addedValue) * share));
    }
    SetDone();
}

void UpgradeStatistic::SetDone() {
    currentState = UpgradeState::Done;
    onDone.Invoke();
}

void UpgradeStatistic::HideBar() {
    animator->SetBool(kShow, false);
    onHide.Invoke();
}

void UpgradeStatistic::PlayShowSound() {
    controllers->audio->PlayUpgradeBarShowSound();
}

void UpgradeStatistic::PlayUpgradeSound() {
    controllers->audio->PlayUpgradeNumberSound();
}

}  // namespace game
