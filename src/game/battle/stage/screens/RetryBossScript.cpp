/*
 * Runs the offer to retry a boss. A request starts the countdown and publishes the boss's health;
 * updates then count down and swap the video button for the offline one. Accepting, paying and
 * declining all end in the ads part, and only while the page is requested and not yet closing.
 */
#include "game/battle/stage/screens/RetryBossScript.h"

#include "game/base/BaseGameController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(RetryBossScript);

namespace {

constexpr int kGemPrice = 4;

}  // namespace

void RetryBossScript::OnInitialize() {
    buttonActive->Show();
    if (DiamondButton) DiamondButton->Hide();
}

void RetryBossScript::RequestPage() {
    throw std::logic_error("Supply bosshealth");
}

void RetryBossScript::RequestPage(const std::string& bossHealth) {
    InfoPopup::RequestPage();
    autoDeclineTimer = controllers->gameSettings->adSettings->lengthBonusPopUpVisible;
    onPushBossHealthRemaining.Invoke(bossHealth);
}

void RetryBossScript::OpenPage() {
    InfoPopup::OpenPage();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void RetryBossScript::HandleUpdate() {
    if (controllers->run.IsPaused()) return;
    // Requiring a timer above 0 makes this fire once: 0.01 left minus a step of 0.02 gives -0.01,
    // which counts as off from then on.
    if (autoDeclineTimer > 0 && (autoDeclineTimer -= Time::Delta()) <= 0) Decline();
    const bool hasVideo = controllers->ads->CanOfferVideo();
    buttonActive->SetActive(hasVideo);
    buttonOffline->SetActive(!hasVideo);
}

void RetryBossScript::Accept() {
    if (IsUnanswered()) controllers->ads->AcceptRetryBossWave();
}

void RetryBossScript::UseDiamond() {
    // The check comes first, so a second tap while the page closes spends no gems.
    if (IsUnanswered() && controllers->premium->SpendPremiumCurrency(kGemPrice, ResourceItemType::retry))
        controllers->ads->RewardRetryBossWaveByUseDiamond();
}

void RetryBossScript::Decline() {
    if (IsUnanswered()) controllers->ads->DeclineRetryBossWave();
}

}  // namespace game
