/*
 * Fills a popup with a tower's damage per second and one row for each statistic worth showing,
 * building a CardStatistic per type to get the number.
 */
#include "game/cards/details/UI_StatDetails.h"

#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"

namespace game {

REGISTER(UI_StatDetails);

void UI_StatDetails::Initialize(GameBehaviour& parent, const std::shared_ptr<TowerCardState>& towerCard) {
    // Checked before the popup is set up, since UpdateStats dereferences the card.
    if (!towerCard) throw std::invalid_argument("No tower card state provided.");
    Initialize(parent);
    UpdateStats(*towerCard);
}

void UI_StatDetails::UpdateStats(const TowerCardState& state) {
    dpsText->SetText(state.DPS());
    // Clears the rows of an earlier card, which would otherwise pile up above the new ones.
    for (const Ref<UI_Statistic>& row : statsParent->GetComponentsInChildren<UI_Statistic>())
        row->GetObject().DestroyImmediate();
    for (StatisticType type : EnumValues<StatisticType>()) {
        if (type == StatisticType::DotSteps || type == StatisticType::DotInterval) continue;
        const CardStatistic statistic(*controllers->cardController, state, type);
        // A zero value gets no row. That includes Speed for a card as slow as its family's
        // slowest, as speed is measured from there.
        if (statistic.GetStatValue(state.Level()) > 0 && statistic.GetStatMax() > 0)
            Instantiate(rowTemplate, statsParent)->Initialize(type, statistic.Displayed(state.Level()));
    }
}

}  // namespace game
