/*
 * Keeps the part of showing ads that does not depend on the network: the interstitial timer and
 * the wait overlay. The timer is loaded at initialisation, lowered by HandleGameTime and changed
 * by the two delay methods, with each change saved at once. The overlay is optional, and without
 * it the waiting calls do nothing.
 */
#include "game/services/ads/IAdController.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/services/ads/AdData.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/ui/AudioController.h"

namespace game {

namespace {
constexpr std::string_view SAVE_InterstitialSmartTimer = "Interstitial_SmartTimer";
}

void IAdController::OnInitialize() {
    if (waitForAd) waitForAd->Initialize(*this);
    HandleSmartTimerLoad();
}

void IAdController::OnSceneExit() {
    // Dropping both callbacks leaves a late result nothing to call in the scene that was left.
    incentivizedCallback = nullptr;
    incentivizedCallbackFailure = nullptr;
}

void IAdController::AudioFinished() {
    controllers->audio->SetMusicPaused(false);
}

void IAdController::DelayedInterstitial() {
    // Availability is checked before the delay; the hub and an ad already open are checked after
    // it, since both can change meanwhile.
    if (IsInterstitialAvailable())
        CallAfter(controllers->gameSettings->adsController->interstitials.showDelay,
                  &IAdController::ShowDelayedInterstitial);
}

void IAdController::ShowDelayedInterstitial() {
    if (controllers && !IsInterstitialOpen()) controllers->ads->ShowInterstitial(AdPlacement::FreeLootbox);
}

void IAdController::StartWaitingForAd(Action<> failBack) {
    if (waitForAd) waitForAd->Show(std::move(failBack));
}

void IAdController::StopWaitingForAd() {
    if (waitForAd) waitForAd->Hide();
}

void IAdController::HandleSmartTimerLoad() {
    // The configured start time counts only when no timer has been saved yet.
    smartInterstitialTimer = controllers->save->GetFloat(
        SAVE_InterstitialSmartTimer, controllers->gameSettings->adSettings->smartInterstitials.startTime.Seconds());
}

void IAdController::HandleGameTime(float deltaTime) {
    // There is no floor at zero, so the timer goes on into negative values.
    SetSmartTimer(smartInterstitialTimer - deltaTime);
}

void IAdController::AddFSDelay() {
    const SmartInterstitialData& data = controllers->gameSettings->adSettings->smartInterstitials;
    SetSmartTimer(data.AddSeconds(smartInterstitialTimer, data.interval.Seconds()));
}

void IAdController::AddRVDelay() {
    const SmartInterstitialData& data = controllers->gameSettings->adSettings->smartInterstitials;
    SetSmartTimer(data.AddSeconds(smartInterstitialTimer, data.rvDelay.Seconds()));
}

// Changes after loading go through here, which keeps the field and the saved value equal.
void IAdController::SetSmartTimer(float seconds) {
    smartInterstitialTimer = seconds;
    controllers->save->SetFloat(SAVE_InterstitialSmartTimer, seconds);
}

}  // namespace game
