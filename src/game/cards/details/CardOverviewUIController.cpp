/*
 * Puts one card's details panel into a popup and keeps its level-up price in step with the medium
 * currency. ShowModal hands the card to the panel first, because everything OpenPage does with the
 * panel reads that card. While the page is open, each reported currency change rewrites the
 * balance and recolours the price. Close announces itself, then drops the currency listener that
 * OpenPage added, so the two must stay paired.
 */
#include "game/cards/details/CardOverviewUIController.h"
#include "game/base/BaseGameController.h"

#include "game/cards/collection/CardController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/tutorial/TutorialStage.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(CardOverviewUIController);

using enum TutorialStage;

void CardOverviewUIController::ShowModal(const CardUIScript& cardUI, UI_CardDetails::SelectCallback onSelectCallback) {
    cardDetailsLeft->SetData(cardUI.GetCardState(), cardUI.Added(), std::move(onSelectCallback));
    ShowModal();
}

void CardOverviewUIController::OpenPage() {
    InfoPopup::OpenPage();
    MediumCurrencyController& currency = *controllers->mediumCurrency;
    currency.onCurrencyChangedSimple.AddLazyListener(this, &CardOverviewUIController::UpdateMediumCurrency);
    // Fills in the balance at once; the listener is there for later changes.
    UpdateMediumCurrency(currency.MediumCurrencyString());
    cardDetailsLeft->ApplyData();
    StartTask(UpdateLayout(contentView));
}

void CardOverviewUIController::UpdateMediumCurrency(const std::string& text) {
    mediumCurrencyText->SetText(text);
    cardDetailsLeft->UpdateUpgradeButtonAffordability();
}

void CardOverviewUIController::HandleUpdate() {
    onShowingFrame.Invoke();
}

bool CardOverviewUIController::AllowedToClose() const {
    // Close asks this too, so during these tutorial steps a close request is dropped without a
    // sound or an event.
    return InfoPopup::AllowedToClose() && !controllers->run.IsInTutorial({ROULETTEUPGRADE3, STCUPGRADE3, STCUPGRADE4,
                                                                          ARMORBREAKING_SWITCH4, AA_TOWER_SWITCH4});
}

void CardOverviewUIController::Close() {
    // A second request while the page is already closing stops here, so onClosing fires once for
    // each close.
    if (!AllowedToClose() || IsClosing()) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    onClosing.Invoke();
    InfoPopup::Close();
    InfoUI()->OnCloseCardOverview();
    controllers->mediumCurrency->onCurrencyChangedSimple.RemoveListener(
        this, &CardOverviewUIController::UpdateMediumCurrency);
}

}  // namespace game
