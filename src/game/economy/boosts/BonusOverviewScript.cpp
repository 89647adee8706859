/*
 * Runs the page of one timed boost, money or tower speed according to type. The setters bring in
 * the time left, and HandleUpdate turns it into texts, buttons and images. StartVisualizingBoost
 * plays the charging effect and sets addingBoost, which holds back the timer and battery updates
 * until StopVisualizingBoost clears it. EnableButtons ends the sequence by giving the buttons
 * back.
 */
#include "game/economy/boosts/BonusOverviewScript.h"

#include "game/base/BaseGameController.h"
#include "game/base/ui/UI_TargetedParticles.h"
#include "game/base/values/TimeFormatter.h"
#include "game/economy/boosts/BoostComboScript.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/AudioController.h"

namespace game {

namespace {

constexpr int kShownMultiplier = 2;
constexpr float kChargeTime = 1.1f;
// Counted from the end of the charge, so the exit button returns 1.3 seconds after the start.
constexpr float kRestAfterCharge = 0.2f;
constexpr float kFocusSize = 300;

}  // namespace

void BonusOverviewScript::OnInitialize() {
    ICurrencyParticleTargets::OnInitialize();
    FTUEPointerHide();
    // A type other than MONEY gets the tower speed placement.
    sectionReward->placement = type == BonusButtonType::MONEY ? AdPlacement::MoneyStart : AdPlacement::TowerSpeedStart;
    sectionReward->Initialize(*this);
    for (const Ref<BoostComboScript>& bar : GetObject().GetComponentsInChildren<BoostComboScript>())
        bar->SetSettings(*controllers->gameSettings->adSettings);
}

void BonusOverviewScript::OnStart() {
    // ShowTimerState checks this image before use, so a button without one still works but keeps
    // its look.
    buttonRVImage = buttonRV->targetGraphic.As<Image>();
}

void BonusOverviewScript::RequestPage() {
    InfoPopup::RequestPage();
    controllers->ads->boosts.RecalculateBonusTimers();
}

void BonusOverviewScript::MarkRequested() {
    ResetTriggers();
    InfoPopup::MarkRequested();
}

void BonusOverviewScript::OpenPage() {
    InfoPopup::OpenPage();
    titleParticles->Show();
    onSetMultiplier.Invoke(kShownMultiplier);
}

void BonusOverviewScript::Close() {
    // A refused close changes nothing: the particles, the sound and the page carry on.
    if (!AllowedToClose()) return;
    ParticlesHardCurrency()->FreezeTarget();
    ParticlesMediumCurrency()->FreezeTarget();
    InfoPopup::Close();
    controllers->audio->StopChargedBatterySound();
    titleParticles->Hide();
}

void BonusOverviewScript::HandleUpdate() {
    // While the charge plays, the whole page stands still, the top bar included, so the button
    // states set at its start remain.
    if (addingBoost) return;
    topUI->HandleUpdate();
    // The tower boost tutorial keeps the button usable even when no video can be offered.
    const bool canAccept = controllers->ads->CanOfferVideo() || controllers->tutorial->IsTowerBoostTutorial();
    buttonRV->SetActive(canAccept);
    buttonOffline->SetActive(!canAccept);
    if (buttonDiamond) buttonDiamond->Hide();
    ShowTimerState();
}

void BonusOverviewScript::ShowTimerState() {
    const bool isFull = NotAllowedToAccept();
    const bool isRunning = timerCurrent > 0;
    timerText->SetActive(isFull);
    bonusAmountText->SetActive(!isFull);
    batteryTimer->SetActive(isRunning);
    buttonRV->SetInteractable(!isFull);

    const ArtSettings& art = *controllers->artSettings;
    // Full is tested before running, since a full boost still has time left and would otherwise
    // get the extend image.
    if (buttonRVImage)
        buttonRVImage->overrideSprite = isFull      ? art.buttonComeBack
                                        : isRunning ? art.buttonExtendRV
                                                    : art.buttonWatchRV;
}

float BonusOverviewScript::GetLimit() const {
    switch (type) {
        case BonusButtonType::MONEY: return controllers->ads->boosts.timerLimitBonusMoney;
        case BonusButtonType::TOWERSPEED: return controllers->ads->boosts.timerLimitBonusTowerSpeed;
        // Without a boost type the limit is 0, so SetCurrentTimer treats any time as having
        // reached it.
        default: return 0;
    }
}

void BonusOverviewScript::SetTimer(const std::string& text) {
    if (!addingBoost) onBatteryTimerChange.Invoke(text);
}

void BonusOverviewScript::SetCurrentTimer(float seconds) {
    if (addingBoost) return;
    timerCurrent = std::max(seconds, 0.0f);
    // The countdown shows how long until the timer drops below its limit. With a limit of 3600,
    // 3725 seconds left give 125, exactly 3600 shows 1 instead of 0, and 3599 leaves the text
    // alone.
    const float excess = timerCurrent - GetLimit();
    if (excess >= 0) onTimerChange.Invoke(TimeFormatter::FloatToCountdown(std::max(excess, 1.0f)));
}

void BonusOverviewScript::SetBatteryVisual(int stage) {
    if (!addingBoost && batteryEnergy) batteryEnergy->SetActive(stage != 0);
}

// Not held back by addingBoost, unlike the setters above, so the amount can change during the
// charge.
void BonusOverviewScript::SetNextBonusAmount(float seconds) {
    onTimerBonusChange.Invoke(TimeFormatter::Format(TimeSpan::FromSeconds(seconds)));
}

void BonusOverviewScript::StartVisualizingBoost() {
    addingBoost = true;
    buttonRV->SetInteractable(false);
    exit->SetInteractable(false);
    if (boostVisual) boostVisual->Play();

    const bool isRunning = type == BonusButtonType::MONEY ? controllers->ads->boosts.IsBonusMoneyActive()
                                                          : controllers->ads->boosts.IsBonusTowerSpeedActive();
    // Silent only when the page is hidden and the boost was already running.
    if (IsVisible() || !isRunning) controllers->audio->PlayBatteryChargingSound();
    CallAfter(kChargeTime, &BonusOverviewScript::StopVisualizingBoost);
}

void BonusOverviewScript::StopVisualizingBoost() {
    // Cleared before the event, so that listeners which call the setters get through.
    addingBoost = false;
    onBoostAdded.Invoke();
    CallAfter(kRestAfterCharge, &BonusOverviewScript::EnableButtons);
}

void BonusOverviewScript::EnableButtons() {
    // Asked again here, because the added time may have filled the boost.
    buttonRV->SetInteractable(!NotAllowedToAccept());
    exit->SetInteractable(true);
}

void BonusOverviewScript::PlayChargedBatterySound() {
    controllers->audio->PlayChargedBatterySound();
}

// The shared step behind the hints for the accept and exit buttons, which gives both the same
// circle size.
void BonusOverviewScript::PointAt(Button& target) {
    TutorialFocus()->BeginFocusCircle(&target.GetObject(), kFocusSize, true);
}

void BonusOverviewScript::FTUEPointToAccept() {
    CallAfter(ftuePointDelay, [this] {
        // A quick player has pressed it by now.
        if (controllers->tutorial->IsTowerBoostTutorial()) PointAt(*buttonRV);
    });
}

void BonusOverviewScript::FTUEPointToClose() {
    PointAt(*exit);
}

void BonusOverviewScript::FTUEPointToClose(float delay) {
    CallAfter(delay, [this] { FTUEPointToClose(); });
}

void BonusOverviewScript::FTUEPointerHide() {
    TutorialFocus()->EndAll();
}

}  // namespace game
