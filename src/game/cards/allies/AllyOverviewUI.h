#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/cards/allies/AllyCardUI.h"

namespace game {

// The screen that tells about one ally of the collection: its level, its story and its boons.
class AllyOverviewUI : public InfoPopup {
public:
    using InfoPopup::ShowModal;
    void ShowModal(const AllyCardUI& cardUI);
    void Close() override;

    HUB_PARTS(artSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, card, txtLevel, txtInfo);
        FIELDS(d, onSetColor);
    }

protected:
    void OnInitialize() override { card->Initialize(*this); }

private:
    Ref<AllyCardUI> card;
    Ref<SetTextCore> txtLevel;
    Ref<SetTextCore> txtInfo;
    Event<Color> onSetColor;
};

}  // namespace game
