#include "game/economy/rewards/PremiumCurrencyPopUp.h"

#include "game/base/BaseGameController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(PremiumCurrencyPopUp);

void PremiumCurrencyPopUp::OnInitialize() {
    particleAttractor->SetTarget(controllers->inGameMenu->CurrencyParticlesTarget());
}

Task PremiumCurrencyPopUp::ShowInfoPopup() {
    co_await Seconds{0.25};
    co_await InfoPopup::ShowInfoPopup();
}

void PremiumCurrencyPopUp::OpenPage() {
    InfoPopup::OpenPage();
    onChangePremiumCurrency.Invoke(controllers->gameSettings->rewardUnlockShop);
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    Analytics::LogGuide("guide19");
}

void PremiumCurrencyPopUp::ReceivePremiumUnlock() {
    if (controllers->tutorial->HasUnlockedFreeGems()) return;

    // Scheduled first, so that nothing below can leave the player stuck on this screen.
    CallAfter(delayClose, &PremiumCurrencyPopUp::CloseAndStartTutorial);
    onFreeGemsClaimed.Invoke();
    controllers->inGameMenu->EnableCardCollection();
    controllers->premium->DelayGainPremiumCurrency(controllers->gameSettings->rewardUnlockShop, ResourceItemType::Loot,
                                                   "Tutorial");
    onVisualizePremiumCurrency.Invoke();
    okButton->SetInteractable(false);
    Analytics::LogGuide("guide20");
}

void PremiumCurrencyPopUp::CloseAndStartTutorial() {
    // A chest may have opened over this screen, which has no button left to close it with.
    if (under) return CallAfter(0.1f, &PremiumCurrencyPopUp::CloseAndStartTutorial);
    startsTutorialOnClose = true;
    Close();
}

// The lesson has to begin in this very frame: one frame later the starter pack would open first.
void PremiumCurrencyPopUp::SetClosed() {
    const auto hub = *controllers;
    const bool startsTutorial = std::exchange(startsTutorialOnClose, false);
    InfoPopup::SetClosed();
    if (!startsTutorial) return;
    hub->infoBox->CloseInfoBox(false);
    onClosedForLesson.Invoke();
}

}  // namespace game
