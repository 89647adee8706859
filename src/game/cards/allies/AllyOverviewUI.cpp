/*
 * Fills the screen for one ally from the CardState of the given card, which must have been set up,
 * and announces the colour of its tower family.
 */
#include "game/cards/allies/AllyOverviewUI.h"

#include "game/battle/towers/stats/TowerColor.h"
#include "game/hub/ArtSettings.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(AllyOverviewUI);

void AllyOverviewUI::ShowModal(const AllyCardUI& cardUI) {
    const CardState& state = *cardUI.GetCardState();
    card->Setup(cardUI, false, 0);
    ShowModal();
    txtLevel->SetText(state.Level());
    txtInfo->SetText(state.definition->LocalizedInfo());
    const auto setup = std::dynamic_pointer_cast<AllySetup>(state.definition);
    // Without an ally definition or a known family the colour event is not raised.
    if (const TowerColor* family = setup ? controllers->artSettings->GetTowerColor(setup->type) : nullptr)
        onSetColor.Invoke(family->colourBase);
}

void AllyOverviewUI::Close() {
    if (!AllowedToClose() || IsClosing()) return;
    InfoPopup::Close();
    InfoUI()->OnCloseAllyOverview();
}

}  // namespace game
