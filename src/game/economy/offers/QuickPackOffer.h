#pragma once

#include "game/Prelude.h"
#include "game/base/ui/particleAttractorMove.h"
#include "game/base/values/BigValue.h"
#include "game/economy/shop/IHandleIAP_Pack.h"

namespace game {

class OfferPackSection;

// The pop-up that presents the running offer. It closes itself when the offer ends, changes or is bought.
class QuickPackOffer : public IHandleIAP_Pack {
public:
    using IHandleIAP_Pack::OnPurchase;
    using InfoPopup::ShowModal;

    void ShowModal(bool withBackground);
    void OnInitialize() override;
    void OpenPage() override;
    // A player who comes back sees what was earned before any offer.
    bool WaitForConditions() const override;
    void OnPurchase(IAP_Pack& pack) override;

    HUB_PARTS(infoBox, inGameMenu, offerController, audio);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, offerPackSection, background);
        FIELDS(d, hugePackParticle, boughtParticles);
    }

private:
    Task UpdateCountdown();

    Ref<OfferPackSection> offerPackSection;
    Ref<Object> background;
    Ref<ParticleSystem> hugePackParticle;
    Ref<particleAttractorMove> boughtParticles;
};

}  // namespace game
