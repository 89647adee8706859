/*
 * Counts cleared waves down and asks for a review when none are left, then starts the next
 * interval. The setters change a field and its preference together, so the pace survives a
 * restart. The game's own dialog is a separate path: a coroutine shows it and waits, frame by
 * frame, until OnRequestAnswer raises the shared flag.
 */
#include "game/services/rating/RateUsController.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/hub/GameSettings.h"
#include "game/services/rating/UIRateUs.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "platform/Services.h"

namespace game {

REGISTER(RateUsController);

namespace {

constexpr std::string_view SAVE_RateUsRequestCount = "rateUsRequestCount";
constexpr std::string_view SAVE_RateUsEnabled = "rateUsEnabled";
constexpr std::string_view SAVE_RateUsTries = "rateUsTries";

}  // namespace

void RateUsController::OnInitialize() {
    data = *controllers->gameSettings->rateUs;
    // Only a player without a saved count starts from minimumRuns; later rounds start from
    // intervalRuns.
    requestCount = controllers->prefs->GetInt(SAVE_RateUsRequestCount, data.minimumRuns);
    requestEnabled = controllers->prefs->GetBool(SAVE_RateUsEnabled, true);
    tries = controllers->prefs->GetInt(SAVE_RateUsTries);
}

void RateUsController::SetRequestCount(int value) {
    controllers->prefs->SetInt(SAVE_RateUsRequestCount, requestCount = value);
}

void RateUsController::SetRequestEnabled(bool value) {
    controllers->prefs->SetBool(SAVE_RateUsEnabled, requestEnabled = value);
}

void RateUsController::HandleRateUs(Action<> finish) {
    CountDown();
    finish();
}

void RateUsController::DebugForcedRateUs() {
    SetRequestEnabled(true);
    // CountDown takes this to -1, which still counts as due, so the request comes at once.
    SetRequestCount(0);
    CountDown();
}

void RateUsController::CountDown() {
    if (!requestEnabled) return;
    SetRequestCount(requestCount - 1);
    Log::Info(Format("[RateUs] Waves until the next request: {0}", requestCount));
    // Starting from 10, nine waves pass here and the tenth goes on to the request.
    if (requestCount > 0) return;
    SetRequestCount(data.intervalRuns);
    controllers->towerDragging->CancelDragging();
    platform::Get().pages.RequestReview();
}

Task RateUsController::RequestRatingAndroid() {
    controllers->prefs->SetInt(SAVE_RateUsTries, ++tries);
    if (data.maxTries > 0 && tries >= data.maxTries) {
        SetRequestEnabled(false);
        co_return;
    }
    // Lowered before the dialog is shown, or the answer to an earlier one would end the wait at
    // once.
    answeredRateUs = false;
    controllers->infoBox->ResourcedUI()
        .GetInstance<UIRateUs>(LazyScreens::RateUs)
        ->Show({this, &RateUsController::OnRequestAnswer});
    while (!answeredRateUs) co_await NextFrame{};
}

void RateUsController::OnRequestAnswer(int answer) {
    Log::Info(Format("[RateUs] Answer: {0}", answer));
    // Only later (-1) keeps requests on. Both 0 and 1 switch them off in the preferences, which
    // also stops CountDown.
    SetRequestEnabled(answer < 0);
    if (answer > 0) platform::Get().pages.OpenStorePage();
    answeredRateUs = true;
    controllers->infoBox->ResourcedUI().Close(LazyScreens::RateUs);
}

}  // namespace game
