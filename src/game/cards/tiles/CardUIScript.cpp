/*
 * Prepares a tile that can be tapped and routes its taps to a screen. Setup and the chest's
 * Initialize derive the action from the card; OnClick then checks the stage lock, a running
 * inspection and the tutorial before it carries the action out, and the TryOpen methods add
 * tutorial limits of their own. Copies in `added` count as owned for the lock and the bar,
 * although the collection does not hold them yet.
 */
#include "game/cards/tiles/CardUIScript.h"

#include "game/base/identity/CardID.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/screens/SwitchCardUI.h"
#include "game/cards/tiles/CardInspectAnimScript.h"
#include "game/tutorial/TutorialStage.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(CardUIScript);

using enum TutorialStage;

void CardUIScript::Setup(std::shared_ptr<CardState> state, bool checkLockState, std::uint32_t addedCopies) {
    // HandleLockedState and the bar both count these copies, so they are stored first.
    added = addedCopies;
    SetupBase(std::move(state), true);
    if (checkLockState) HandleLockedState();
    ShowProgression(true);
    // The special actions come after the lock check, because HandleLockedState gives every found
    // card OpenComparison and would overwrite them.
    if (card->Type() == CardType::STASH) action = ClickEventAction::OpenStashOverview;
    if (card->Type() == CardType::ROULETTE) action = ClickEventAction::OpenRouletteOverview;
    // The sum is formed in 64 bits, so it cannot wrap at the 32-bit limit; 8 available and 4 added
    // show as 12.
    SetProgress(std::uint64_t{card->Available()} + added, cardsNeeded);
}

void CardUIScript::Initialize(GameBehaviour& parent, const DropResult& drop, std::uint32_t amount) {
    Initialize(parent);
    auto state = controllers->cardController->GetCardState(drop.id);
    // An unknown card leaves the tile with its parent set, but with its former card, action and
    // button state.
    if (!state || !state->definition) return;
    SetupDrop(std::move(state), drop, amount, 0);
    action = IsShowable() ? ClickEventAction::OpenInspection : ClickEventAction::None;
    button->SetInteractable(IsShowable());
}

void CardUIScript::HandleLockedState() {
    // One added copy is enough to unlock a card with a total of 0, but a card without data stays
    // locked whatever `added` says.
    const bool found = card->data && card->data->total + added != 0;
    if (lockedOverlay) lockedOverlay->SetActive(!found);
    newSticker->SetActive(found && card->data->newToDeck);
    button->SetInteractable(found);
    if (found) action = ClickEventAction::OpenComparison;
}

bool CardUIScript::IsShowable() const {
    return card->Type() != CardType::NONE && card->Type() != CardType::ITEM;
}

void CardUIScript::SetSelected(bool isSelected) {
    selectionActive->SetActive(isSelected);
    if (!isSelected) return;
    // The frames stand in the order of kRarities, since both are read with the same index.
    // Deselecting leaves them as they are, because the next selection sets each one again.
    const std::array frames{selectionCommon, selectionRare, selectionEpic, selectionLegendary};
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i]) frames[i]->SetActive(card->GetRarity() == kRarities[i]);
}

void CardUIScript::SetNewStickerVisibility(bool visible) {
    newSticker->SetActive(visible);
}

void CardUIScript::SetSoldState(bool sold) {
    if (soldSticker) soldSticker->SetActive(sold);
    onHasDuplicates.Invoke(!sold);
}

void CardUIScript::SetInvisible(bool invisible) {
    // Only the opacity changes, so the object stays active and keeps its place, which the
    // inspection needs as the target of its flight back.
    if (group) group->alpha = invisible ? 0 : 1;
    if (!invisible) UpdateLockedStageIndicator();
    SetParticlesHidden(invisible);
}

void CardUIScript::OnClick() {
    if (IsStageLocked()) return;
    // A swap is handled ahead of the checks below, so it goes through even in the tutorial steps
    // that they refuse.
    if (action == ClickEventAction::Deactivate) {
        AcknowledgePress();
        return controllers->infoBox->switchTowers()->Swapout(*this);
    }
    // While another card is on its way back no screen would open, and a tutorial step would be spent for nothing.
    if (controllers->infoBox->cardInspect()->IsShowing()) return;
    if (controllers->run.IsInTutorial({ARMORBREAKING_SWITCH6, AA_TOWER_SWITCH6})) return;
    switch (action) {
        case ClickEventAction::OpenComparison: return TryOpenComparison();
        case ClickEventAction::OpenStashOverview: return TryOpenStashOverview();
        case ClickEventAction::OpenRouletteOverview: return TryOpenRouletteOverview();
        case ClickEventAction::OpenInspection: return OpenOverview();
        default: return;
    }
}

// Cards that are not towers and three tutorial steps are turned away first. STCUPGRADE3 then lets
// a single card through to its overview, and SWITCHTOWER3 only the card that the tutorial
// selected. Otherwise the tower's slot decides: an empty slot leads to the switch screen, the
// active card to its own overview, and another card to a comparison with the active one.
void CardUIScript::TryOpenComparison() {
    const TutorialStage step = controllers->run.CurrentTutorial();
    const auto tower = std::dynamic_pointer_cast<TowerCardState>(card);
    if (!tower || step == ROULETTEUPGRADE2 || step == STCUPGRADE6 || step == SWITCHTOWER5) return;
    InfoScript& screens = *controllers->infoBox;
    const CardID id = tower->CardIDeither();

    if (step == STCUPGRADE3) {
        if (id != CardID::C_TowerSTC) return;
        screens.collectionUI()->onTileOverviewOpening.Invoke(id);
        return OpenOverview();
    }
    if (step == SWITCHTOWER3 && id != screens.collectionUI()->SelectedTutorialCard()) return;
    const auto active = controllers->cardController->GetActiveSlot(tower->towerType);
    if (!active) {
        AcknowledgePress();
        return screens.PushCardSwitch(*this);
    }
    if (active->CardIDeither() == id) {
        // During SWITCHTOWER3 a tap on the active card has no effect, not even a sound.
        if (step != SWITCHTOWER3) OpenOverview();
        return;
    }
    screens.collectionUI()->onTileComparisonOpening.Invoke();
    AcknowledgePress();
    screens.PushCardComparison(active, tower, *this);
    screens.collectionUI()->HideCardEffects();
}

void CardUIScript::TryOpenStashOverview() {
    if (!controllers->run.IsInTutorial({ROULETTEUPGRADE2, STCUPGRADE3, STCUPGRADE6, SWITCHTOWER3, SWITCHTOWER5}))
        OpenOverview();
}

void CardUIScript::TryOpenRouletteOverview() {
    // ROULETTEUPGRADE2 is absent here, though the stash refuses it, so this card can still be
    // opened during that step.
    if (controllers->run.IsInTutorial({STCUPGRADE3, STCUPGRADE6, SWITCHTOWER3, SWITCHTOWER5})) return;
    controllers->infoBox->collectionUI()->onTileOverviewOpening.Invoke(CardID::C_Roulette);
    OpenOverview();
}

void CardUIScript::OpenOverview() {
    AcknowledgePress();
    controllers->infoBox->PushCardOverview(*this);
    controllers->infoBox->collectionUI()->HideCardEffects();
}

// Callers reach this only after a tap has passed its checks, so a refused tap neither blocks
// interaction nor makes a sound.
void CardUIScript::AcknowledgePress() {
    BlockInteractionGenericButton();
    PlayButtonSound();
}

}  // namespace game
