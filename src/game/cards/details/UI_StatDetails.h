#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/cards/details/UI_Statistic.h"

namespace game {

// Lists a tower card's damage per second and every statistic that it has.
class UI_StatDetails : public InfoPopup {
public:
    using InfoPopup::Initialize;
    void Initialize(GameBehaviour& parent, const std::shared_ptr<TowerCardState>& towerCard);

    HUB_PARTS(cardController);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, rowTemplate, dpsText, statsParent);
    }

private:
    void UpdateStats(const TowerCardState& state);

    Ref<UI_Statistic> rowTemplate;
    Ref<SetTextCore> dpsText;
    Ref<Object> statsParent;
};

}  // namespace game
