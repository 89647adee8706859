/*
 * Fills one tile for each active slot and one for the new card, then lets a single choice swap
 * them and close both this page and the overview.
 */
#include "game/cards/screens/SwitchCardUI.h"

#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(SwitchCardUI);

void SwitchCardUI::OpenPage() {
    InfoPopup::OpenPage();
    onOpened.Invoke();
    closeButton->SetActive(!controllers->tutorial->IsCardSwitchTutorialBlocking());
    hasSelectedCard = false;
    const auto& slots = controllers->cardController->activeSlots;
    // Stops at the shorter list, so neither a spare tile nor a spare slot is read out of range.
    for (std::size_t i = 0; i < std::min(slots.size(), cards.size()); ++i)
        ShowCard(*cards[i], slots[i], CardUIScript::ClickEventAction::Deactivate);
    if (newCardTile) ShowCard(*newCardTile, newCard, CardUIScript::ClickEventAction::None);
}

void SwitchCardUI::ShowCard(CardUIScript& tile, const std::shared_ptr<CardState>& card,
                            CardUIScript::ClickEventAction action) {
    tile.SetActive(card != nullptr);
    // An empty slot leaves its tile hidden and not set up.
    if (!card) return;
    tile.Initialize(*this);
    tile.Setup(card, true, 0);
    tile.action = action;
}

bool SwitchCardUI::AllowedToClose() const {
    return !controllers->tutorial->IsCardSwitchTutorialBlocking() && InfoPopup::AllowedToClose();
}

void SwitchCardUI::Swapout(const CardUIScript& switchOut) {
    // The order matters: a press while the page is not requested returns before the exchange and
    // does not use up the choice. The first valid press sets the flag, and later ones stop here
    // until OpenPage resets it.
    if (!isRequested || std::exchange(hasSelectedCard, true)) return;
    controllers->cardController->SwitchActiveTypes(*switchOut.GetCardState(), newCard);
    onSwapped.Invoke();
    // With no hide animation: the overview can only close once it is on top again.
    isRequested = false;
    SetClosed();
    InfoUI()->cardOverview()->Close();
}

}  // namespace game
