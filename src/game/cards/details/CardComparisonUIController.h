#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/cards/details/UI_CardDetails.h"

namespace game {

// Sets a family's active card, on the left, beside another card of that family which can take its place.
class CardComparisonUIController : public InfoPopup {
public:
    using InfoPopup::ShowModal;
    void ShowModal(std::shared_ptr<CardState> cardActive, std::shared_ptr<CardState> cardComparison);
    void OpenPage() override;
    void Close() override;
    // The new card chosen and slotted, before the page closes.
    Event<> onCardSelected;
    bool AllowedToClose() const override;
    bool WaitForConditions() const override;

    Ref<Object> TutorialSelectButtonTarget() const { return cardDetailsRight->TutorialSelectButtonTarget(); }
    UI_CardDetails& ActiveDetails() const { return *cardDetailsLeft; }
    UI_CardDetails& NewDetails() const { return *cardDetailsRight; }

    HUB_PARTS(cardController, mediumCurrency, run);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, contentView, mediumCurrencyText, cardDetailsLeft, cardDetailsRight);
    }

protected:
    void OnInitialize() override;

private:
    void SelectRightCard(const std::shared_ptr<CardState>& cardState);
    void UpdateMediumCurrency(const std::string& text);

    Ref<Object> contentView;
    Ref<SetTextCore> mediumCurrencyText;
    Ref<UI_CardDetails> cardDetailsLeft;
    Ref<UI_CardDetails> cardDetailsRight;
};

}  // namespace game
