#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"
#include "game/battle/towers/spots/UnlockType.h"

namespace game {

// Announces the spot that is about to open. Closing it lets the tutorial point there.
class UI_UnlockPopup : public InfoPopup {
public:
    void SetData(UnlockType type);

    bool WaitForConditions() const override;
    void OpenPage() override;
    void Close() override;
    // The unlock claimed, after the page has gone.
    Event<> onClaimed;

    HUB_PARTS(stageActive, audio, artSettings, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, starParticles, icon, titleText, infoText);
        FIELDS(d, locationTitleText, locationInfoText);
    }

    UnlockType unlockType = UnlockType::NONE;

private:
    Ref<ParticleSystem> starParticles;
    Ref<Image> icon;
    Ref<SetTextCore> titleText;
    Ref<SetTextCore> infoText;
    Term locationTitleText{"levelUpSpotTitle"};
    Term locationInfoText{"levelUpSpotInfo"};
};

}  // namespace game
