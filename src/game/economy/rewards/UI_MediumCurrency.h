#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// Introduces crystals, as the first step of the tutorial's card upgrade.
class UI_MediumCurrency : public InfoPopup {
public:
    void OpenPage() override;
    void Close() override;
    // A close that goes through, before the page closes.
    Event<> onClosing;

    HUB_PARTS(tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, continueButton);
    }

private:
    Task PointAtContinue();

    Ref<Button> continueButton;
};

}  // namespace game
