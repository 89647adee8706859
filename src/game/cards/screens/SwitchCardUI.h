#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/cards/tiles/CardUIScript.h"

namespace game {

// Shows the four active cards and asks which one gives up its slot to `newCard`, of another family.
class SwitchCardUI : public InfoPopup {
public:
    void OpenPage() override;
    bool AllowedToClose() const override;
    void Swapout(const CardUIScript& switchOut);

    HUB_PARTS(cardController, tutorial);

    // The page opened, before it lays out its cards; a slotted card swapped for the new one.
    Event<> onOpened;
    Event<> onSwapped;

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, closeButton, cards);
        FIELDS(d, newCardTile);
    }

    std::shared_ptr<CardState> newCard;
    // One tile to a slot.
    std::vector<Ref<CardUIScript>> cards;

private:
    void ShowCard(CardUIScript& tile, const std::shared_ptr<CardState>& card, CardUIScript::ClickEventAction action);

    Ref<Object> closeButton;
    Ref<CardUIScript> newCardTile;
    bool hasSelectedCard = false;
};

}  // namespace game
