#pragma once

#include "game/Prelude.h"
#include "game/base/identity/KickstartType.h"
#include "game/base/interfaces/IUseInfoTopUI.h"
#include "game/base/ui/ICurrencyParticleTargets.h"
#include "game/base/ui/UI_InfoTop.h"

namespace game {

class BoosterSectionReward;
class KickstartOfferUIController;

// The pop-up after a lost wave that offers two rewards for one video. The first is fixed; the second
// is drawn to suit the situation. The hub grants them and restarts the invasion.
class KickstartUIController : public ICurrencyParticleTargets {
public:
    void AcceptKickstart();
    void UseDiamond();
    void DeclineKickstart();
    void VisualizeKickstart();
    void ClosePopUp();

    void OnInitialize() override;
    void OpenPage() override;
    void HandleUpdate() override;
    void HandleBackButton() override { DeclineKickstart(); }

    HUB_PARTS(ads, autoMerging, economy, premium, run, stageActive, audio, gameSettings, artSettings);

    static constexpr void Describe(auto& d) {
        ICurrencyParticleTargets::Describe(d);
        REQUIRED_FIELDS(d, offerController, button, OfflineButton, boosterSectionReward);
        FIELDS(d, DiamondButton, onReceiveKickstartBoosts);
        OPERATIONS(d, AcceptKickstart, UseDiamond, DeclineKickstart, ClosePopUp);
    }

private:
    Task ShowInfoPopup() override;
    bool IsUndecided() const { return isRequested && !granted; }
    KickstartType FixedOffer() const;
    void SelectRandomKickstartOffers();
    void ShowValues();

    Ref<KickstartOfferUIController> offerController;
    Ref<Button> button;
    Ref<Object> OfflineButton;
    Ref<Button> DiamondButton;
    Event<> onReceiveKickstartBoosts;
    Ref<BoosterSectionReward> boosterSectionReward;

    KickstartType currentOffer2 = KickstartType::NONE;
    bool granted = false;
};

}  // namespace game
