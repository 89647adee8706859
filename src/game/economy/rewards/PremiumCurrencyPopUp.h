#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/particleAttractorMove.h"

namespace game {

// Introduces gems on the first stage. It pays the first ones, opens the card collection and hands over
// to the tutorial's chest purchase.
class PremiumCurrencyPopUp : public InfoPopup {
public:
    void ReceivePremiumUnlock();

    // The free gems taken; the screen closed by itself afterwards, when the shop's lesson is due.
    Event<> onFreeGemsClaimed;
    Event<> onClosedForLesson;

    void OnInitialize() override;
    void OpenPage() override;
    void SetClosed() override;
    void HandleBackButton() override { ReceivePremiumUnlock(); }

    HUB_PARTS(infoBox, inGameMenu, premium, audio, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, particleAttractor, okButton);
        FIELDS(d, delayClose, onChangePremiumCurrency, onVisualizePremiumCurrency);
        OPERATIONS(d, ReceivePremiumUnlock);
    }

private:
    Task ShowInfoPopup() override;
    void CloseAndStartTutorial();

    float delayClose = 0.5f;
    Ref<particleAttractorMove> particleAttractor;
    Ref<Button> okButton;
    Event<int> onChangePremiumCurrency;
    Event<> onVisualizePremiumCurrency;
    bool startsTutorialOnClose = false;
};

}  // namespace game
