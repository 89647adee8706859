#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// The screen of a tapped bag. It offers the reward for a video, and closes itself once that is paid.
class BonusPickupUI : public InfoPopup {
public:
    void VisualizeReward();

    void OpenPage() override;
    void HandleUpdate() override;

    HUB_PARTS(ads, artSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, activeButton, notActiveButton);
        FIELDS(d, DiamondButton, onReceiveReward, onSetReward);
    }

protected:
    Event<std::string> onSetReward;

private:
    Task CloseAfterReward();

    Ref<Button> activeButton;
    Ref<Object> DiamondButton;
    Ref<Object> notActiveButton;
    Event<> onReceiveReward;
};

}  // namespace game
