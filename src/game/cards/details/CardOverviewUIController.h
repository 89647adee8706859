#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/cards/details/UI_CardDetails.h"

namespace game {

// Shows one card in full. With a select callback it is also the first step of giving a new family a slot.
class CardOverviewUIController : public InfoPopup {
public:
    using InfoPopup::ShowModal;
    void ShowModal(const CardUIScript& cardUI, UI_CardDetails::SelectCallback onSelectCallback);
    void OpenPage() override;
    void Close() override;
    // A close that goes through, before the page closes.
    Event<> onClosing;
    // Each frame that the overview is up.
    Event<> onShowingFrame;
    bool AllowedToClose() const override;
    void HandleUpdate() override;

    Ref<Object> TutorialUpgradeButtonTarget() const { return cardDetailsLeft->TutorialUpgradeButtonTarget(); }
    Ref<Object> TutorialSelectButtonTarget() const { return cardDetailsLeft->TutorialSelectButtonTarget(); }
    Ref<Object> TutorialExitButtonTarget() const { return tutorialExitButtonTarget; }
    UI_CardDetails& Details() const { return *cardDetailsLeft; }

    HUB_PARTS(cardController, mediumCurrency, run);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, contentView, mediumCurrencyText, tutorialExitButtonTarget, cardDetailsLeft);
    }

protected:
    void OnInitialize() override { cardDetailsLeft->Initialize(*this); }

private:
    void UpdateMediumCurrency(const std::string& text);

    Ref<Object> contentView;
    Ref<SetTextCore> mediumCurrencyText;
    Ref<Object> tutorialExitButtonTarget;
    Ref<UI_CardDetails> cardDetailsLeft;
};

}  // namespace game
