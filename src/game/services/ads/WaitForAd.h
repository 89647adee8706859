/*
 * Keeps the overlay's parts, its two durations and the state of the current wait. isVisible gates
 * the clock, didFail tells the waiting stage from the failure stage, and both stages are measured
 * by currentWait.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

struct Theme;

// Covers the game while a video is being fetched. When none comes in time it says so, fades out and
// runs the fail-back action.
class WaitForAd : public GameBehaviour {
public:
    void OnInitialize() override;
    void HandleUpdate() override;
    void ApplyTheme(const Theme& theme);

    bool IsVisible() const { return isVisible; }
    // Stays true after Hide, until the next Show that takes effect.
    bool Failed() const { return didFail; }
    // Ignored while the overlay is visible, so the action of the running wait is not replaced.
    void Show(Action<> failBack);
    // Also ends a wait that has not failed, in which case the fail-back action does not run.
    void Hide();
    void Fail();
    void ForcedFail(const std::string& reason);

    HUB_PARTS(run, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, background, textWaiting, textFailed, textFailedForced, lengthWait, lengthShowFailed,
                        alphaCurve);
        FIELDS(d, onShowWaitForAdScreen, onShowAdFailedScreen, onShowAdFailedForcedScreen, onHideWaitForAdScreen);
    }

private:
    void OnUpdate() override;
    void MarkFailed();
    void StartFade(bool fadeIn);
    Task Fade(bool fadeIn);

    Ref<Image> background;
    Ref<Text> textWaiting;
    Ref<Text> textFailed;
    Ref<Text> textFailedForced;
    float lengthWait = 0;
    // Counted on top of lengthWait, not from the start.
    float lengthShowFailed = 0;
    Curve alphaCurve;
    Event<> onShowWaitForAdScreen;
    Event<> onShowAdFailedScreen;
    Event<std::string> onShowAdFailedForcedScreen;
    Event<> onHideWaitForAdScreen;

    float currentWait = 0;
    bool didFail = false;
    bool isVisible = false;
    Action<> failBackAction;
    // The latest fade, kept so that the next one can stop it.
    TaskHandle fading;
};

}  // namespace game
