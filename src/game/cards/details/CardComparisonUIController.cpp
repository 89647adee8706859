/*
 * Shows the active card on the left and a candidate on the right; selecting the candidate makes it
 * active and closes the page. Both panels are given their data first and apply it when the page
 * opens. From then until Close, changes in medium currency refresh the balance and both upgrade
 * buttons.
 */
#include "game/cards/details/CardComparisonUIController.h"
#include "game/base/BaseGameController.h"

#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(CardComparisonUIController);

void CardComparisonUIController::OnInitialize() {
    cardDetailsLeft->Initialize(*this);
    cardDetailsRight->Initialize(*this);
}

void CardComparisonUIController::ShowModal(std::shared_ptr<CardState> cardActive,
                                           std::shared_ptr<CardState> cardComparison) {
    cardDetailsLeft->SetData(std::move(cardActive), 0, nullptr);
    cardDetailsRight->SetData(std::move(cardComparison), 0, {this, &CardComparisonUIController::SelectRightCard});
    ShowModal();
}

void CardComparisonUIController::OpenPage() {
    InfoPopup::OpenPage();
    MediumCurrencyController& currency = *controllers->mediumCurrency;
    currency.onCurrencyChangedSimple.AddLazyListener(this, &CardComparisonUIController::UpdateMediumCurrency);
    // Fills in the current balance at once instead of leaving it to the next change.
    UpdateMediumCurrency(currency.MediumCurrencyString());
    cardDetailsLeft->ApplyData();
    cardDetailsRight->ApplyData();
    StartTask(UpdateLayout(contentView));
}

void CardComparisonUIController::UpdateMediumCurrency(const std::string& text) {
    mediumCurrencyText->SetText(text);
    cardDetailsLeft->UpdateUpgradeButtonAffordability();
    cardDetailsRight->UpdateUpgradeButtonAffordability();
}

void CardComparisonUIController::SelectRightCard(const std::shared_ptr<CardState>& cardState) {
    const auto tower = std::dynamic_pointer_cast<TowerCardState>(cardState);
    // A card that is not a tower's cannot take a slot, so nothing is selected and the page stays
    // open.
    if (!tower) return;
    controllers->cardController->SetActiveCard(tower);
    // Raised after SetActiveCard, so listeners see the slots as they are after the choice.
    onCardSelected.Invoke();
    Close();
}

bool CardComparisonUIController::AllowedToClose() const {
    // Close asks this as well, so during this tutorial stage a call to it does nothing.
    return InfoPopup::AllowedToClose() && !controllers->run.IsInTutorial({TutorialStage::SWITCHTOWER4});
}

bool CardComparisonUIController::WaitForConditions() const {
    return InfoUI()->collectionUI()->IsVisible() || InfoPopup::WaitForConditions();
}

void CardComparisonUIController::Close() {
    // A second call while the page is closing stops here, so the sound and the steps below are not
    // repeated.
    if (!AllowedToClose() || IsClosing()) return;
    BlockInteractionGenericButton();
    PlayButtonSound();
    InfoPopup::Close();
    InfoUI()->CloseCardInspection();
    controllers->mediumCurrency->onCurrencyChangedSimple.RemoveListener(
        this, &CardComparisonUIController::UpdateMediumCurrency);
}

}  // namespace game
