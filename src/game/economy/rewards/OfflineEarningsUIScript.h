#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"
#include "game/base/values/BigValue.h"

namespace game {

// Shows what the towers earned while the player was away. Closing it in any way claims the money; a
// video doubles it.
class OfflineEarningsUIScript : public InfoPopup {
public:
    void SetData(const BigValue& gain);
    void ClickDouble();
    void OnRewardOfflineEarningsDouble();

    void HandleUpdate() override;
    bool WaitForConditions() const override;
    void OpenPage() override;
    void ClickClose() override;
    void HandleBackButton() override { ClickClose(); }

    HUB_PARTS(ads, economy, audio, tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, offlineEarningsText, doubleEarningsText, doubleEarningsClaimParticle, button, offlineButton);
        FIELDS(d, DiamondButton);
        OPERATIONS(d, ClickDouble);
    }

private:
    void OnInitialize() override;
    Task ShowInfoPopup() override;

    Ref<SetTextCore> offlineEarningsText;
    Ref<SetTextCore> doubleEarningsText;
    Ref<ParticleSystem> doubleEarningsClaimParticle;
    Ref<Button> button;
    Ref<Object> offlineButton;
    Ref<Object> DiamondButton;
};

}  // namespace game
