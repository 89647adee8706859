#pragma once

#include "game/Prelude.h"
#include "game/base/identity/PackOfferAvailability.h"
#include "game/economy/offers/IAP_OfferID.h"
#include "game/economy/packs/IAP_Pack.h"

namespace game {

struct IAPOfferPackData;

// The button of an offer pack. It mirrors the ladder's state of its offer, counts down while that runs,
// and hides itself once it has ended or been bought.
class IAPOfferPack : public IAP_Pack {
public:
    void Initialize(GameBehaviour& parent, OnIAPPackAction onBuyClick, OnIAPPackAction callback);
    virtual void Setup();
    void HandleUpdate() override;
    void OnSuccesfullPurchase() override;
    // Also null while the offer is not running.
    const IAPProduct* Product() const override;
    int GemValue() const override;
    void UpdateGemCount() { onSetGemValue.Invoke(GemValue()); }

    HUB_PARTS(offerController, gameSettings);

    static constexpr void Describe(auto& d) {
        IAP_Pack::Describe(d);
        FIELDS(d, setIsAvailable, setIsPurchased, onChangePackTimer, onSetGemValue, onSetValueMultiplier,
               onSetCardsInChestAmount, availableIfPurchased);
    }

    IAP_OfferID offer = IAP_OfferID::None;

protected:
    const IAPOfferPackData* Data() const;

    int specialCardAmountB = 0;

private:
    using GameBehaviour::Initialize;

    void SetState(PackOfferAvailability state);
    void HandleAvailability();

    Event<bool> setIsAvailable;
    Event<bool> setIsPurchased;
    Event<std::string> onChangePackTimer;
    Event<int> onSetGemValue;
    Event<int> onSetValueMultiplier;
    Event<int> onSetCardsInChestAmount;
    bool availableIfPurchased = true;
    PackOfferAvailability availability = PackOfferAvailability::NotYet;
};

}  // namespace game
