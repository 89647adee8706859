/*
 * Runs the waiting overlay as a timed sequence. Show resets the state and fades it in, and
 * HandleUpdate adds up the time, calling Fail when the wait is over and Hide when the failure has
 * been shown long enough. ForcedFail skips the rest of the wait.
 */
#include "game/services/ads/WaitForAd.h"

#include "game/base/BaseGameController.h"
#include "game/hub/ArtSettings.h"
#include "game/ui/Theme.h"

namespace game {

REGISTER(WaitForAd);

void WaitForAd::OnInitialize() {
    ApplyTheme(*controllers->artSettings->darkTheme);
}

void WaitForAd::ApplyTheme(const Theme& theme) {
    background->color = theme.overlayColor;
    for (const Ref<Text>& text : {textWaiting, textFailed, textFailedForced}) text->color = theme.overlayTextColor;
}

void WaitForAd::Show(Action<> failBack) {
    if (isVisible) return;
    SetActive(true);
    onShowWaitForAdScreen.Invoke();
    StartFade(true);
    didFail = false;
    isVisible = true;
    currentWait = 0;
    failBackAction = std::move(failBack);
}

void WaitForAd::Hide() {
    isVisible = false;
    // isVisible is already false here, so the action finds the overlay reported as gone before its
    // fade-out starts.
    if (didFail) std::exchange(failBackAction, nullptr)();
    onHideWaitForAdScreen.Invoke();
    StartFade(false);
}

void WaitForAd::OnUpdate() {
    // The wait stands still while the run is paused. Without controllers it goes on regardless.
    if (!controllers || !controllers->run.IsPaused()) HandleUpdate();
}

void WaitForAd::HandleUpdate() {
    if (!isVisible) return;
    currentWait += Time::Delta();
    // One clock serves both stages: with a wait of 5 and a failure time of 2, Fail comes at 5 and
    // Hide at 7.
    if (!didFail && currentWait >= lengthWait)
        Fail();
    else if (didFail && currentWait >= lengthWait + lengthShowFailed)
        Hide();
}

void WaitForAd::Fail() {
    MarkFailed();
    onShowAdFailedScreen.Invoke();
}

void WaitForAd::ForcedFail(const std::string& reason) {
    MarkFailed();
    onShowAdFailedForcedScreen.Invoke(reason);
}

void WaitForAd::MarkFailed() {
    didFail = true;
    // Jumps to the end of the wait, so a failure forced after 1 second still shows its message for
    // the whole lengthShowFailed.
    currentWait = lengthWait;
}

void WaitForAd::StartFade(bool fadeIn) {
    // Two fades at once would both write the background's alpha.
    fading.Stop();
    fading = StartTask(Fade(fadeIn));
}

Task WaitForAd::Fade(bool fadeIn) {
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + Time::Delta(), 1.0f);
        // Fading out reads the same curve backwards.
        background->SetAlpha(alphaCurve.Evaluate(fadeIn ? progress : 1 - progress));
        co_await NextFrame{};
    }
    // Comes last, so that the object stays active until the fade-out has finished.
    SetActive(fadeIn);
}

}  // namespace game
