#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"
#include "game/economy/offers/IAP_GemPackID.h"

namespace game {

struct IAPProduct;

// The button of a pack that the store sells. It shows the pack's gems and price, asks its section to
// buy it, and tells the section when it has been granted.
class IAP_Pack : public GameBehaviour {
public:
    using OnIAPPackAction = Action<Ref<IAP_Pack>>;

    void Initialize(GameBehaviour& parent, OnIAPPackAction onBuyClick, OnIAPPackAction callback, IAP_GemPackID id);
    void UpdateShopdata();
    void BuyPack();
    virtual void OnSuccesfullPurchase();

    // Null for a pack that is not on sale.
    virtual const IAPProduct* Product() const;
    virtual int GemValue() const;
    // The gems last shown.
    int Amount() const { return amount; }
    Vec2 ButtonPosition() const { return button->GetObject().Position(); }

    HUB_PARTS(artSettings, gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, button);
        FIELDS(d, buttonImage, graphic, setPrice, setAmount, onChangeReward, onChangeCost, onPurchase,
               onSetSpecialCardAmount);
    }

protected:
    using GameBehaviour::Initialize;

    void OverrideNormalButtonSprite(Sprite sprite);

    Event<int> onSetSpecialCardAmount;
    int specialCardAmount = 0;

private:
    void OnStart() override { button->onClick.AddLazyListener(this, &IAP_Pack::BuyPack); }
    void OnUpdate() override;
    void UpdateCost();
    void UpdateGemValue(int reward);

    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Image> graphic;
    Ref<SetTextCore> setPrice;
    Ref<SetTextCore> setAmount;
    Event<int> onChangeReward;
    Event<std::string> onChangeCost;
    Event<> onPurchase;

    IAP_GemPackID gemPackID = IAP_GemPackID::INVALID;
    OnIAPPackAction onBuyClickDelegate;
    OnIAPPackAction onPurchaseCallback;
    int amount = 10;
};

}  // namespace game
