/*
 * Connects a pack's button to its section and to the store's price. Initialize stores the
 * section's two callbacks, UpdateShopdata fills in price and gems, and a press or a completed
 * purchase is passed back through those callbacks.
 */
#include "game/economy/packs/IAP_Pack.h"

#include "game/economy/offers/IAPSettings.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "platform/Services.h"

namespace game {

REGISTER(IAP_Pack);

void IAP_Pack::Initialize(GameBehaviour& parent, OnIAPPackAction onBuyClick, OnIAPPackAction callback,
                          IAP_GemPackID id) {
    GameBehaviour::Initialize(parent);
    onBuyClickDelegate = std::move(onBuyClick);
    onPurchaseCallback = std::move(callback);
    gemPackID = id;
    if (graphic) graphic->overrideSprite = controllers->artSettings->iAPVisuals.GetIAPSprite(id);
    // Stays hidden until UpdateCost has a price to show.
    if (setPrice) setPrice->Hide();
}

void IAP_Pack::OnUpdate() {
    if (IsRunning()) HandleUpdate();
}

const IAPProduct* IAP_Pack::Product() const {
    return controllers->gameSettings->iapSettings->FindProduct(gemPackID, IAP_OfferID::None);
}

int IAP_Pack::GemValue() const {
    return IsRunning() ? controllers->gameSettings->iapSettings->packData.GetValue(gemPackID) : 0;
}

void IAP_Pack::UpdateShopdata() {
    UpdateCost();
    UpdateGemValue(GemValue());
    onSetSpecialCardAmount.Invoke(specialCardAmount);
}

void IAP_Pack::UpdateCost() {
    const IAPProduct* product = Product();
    const std::optional<std::string> price = product ? platform::Get().store.PriceText(product->id) : std::nullopt;
    // Without a product or a price text, the label keeps its current state.
    if (!price) return;
    if (setPrice) {
        setPrice->Show();
        setPrice->SetText(*price);
    }
    onChangeCost.Invoke(*price);
}

void IAP_Pack::UpdateGemValue(int reward) {
    // A reward of 0 leaves the old text standing, though the stored amount and the event still
    // receive 0.
    if (reward > 0 && setAmount) setAmount->SetText(reward);
    amount = reward;
    onChangeReward.Invoke(reward);
}

void IAP_Pack::OverrideNormalButtonSprite(Sprite sprite) {
    if (buttonImage) buttonImage->sprite = sprite;
}

void IAP_Pack::BuyPack() {
    PlayButtonSound();
    onBuyClickDelegate(this);
}

void IAP_Pack::OnSuccesfullPurchase() {
    // The effect needs a visible button; the section's callback runs either way.
    if (IsActiveInHierarchy()) onPurchase.Invoke();
    onPurchaseCallback(this);
}

}  // namespace game
