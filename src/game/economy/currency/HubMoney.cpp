/*
 * Joins the economy to the hub's controllers. Prices come from the stage in play, rewards go to
 * the controller of their currency, and changes of the gem balance are passed on as events
 * carrying text ready for display. It also times what follows a purchase: grants can be delayed,
 * and bought chests are held back until a deadline that the chest opening can ask about.
 */
#include "game/base/BaseGameController.h"
#include "game/base/identity/CurrencyType.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageScript.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

namespace {

// The chest follows the shop's gem effect by this many seconds.
constexpr float kLootboxDelay = 1;

}  // namespace

BigValue Economy::GetRoulettePrice() const {
    return hub.stageActive->GetRoulettePrice();
}

BigValue Economy::GetRoulettePrice(float multiplier) const {
    return GetRoulettePrice() * multiplier;
}

bool Economy::CanAffordTowers(float multiplier) const {
    return CanAfford(GetRoulettePrice(multiplier));
}

// Placement and source matter for hard currency only, where a source that is too long throws. A
// currency type other than these two pays nothing.
void Economy::HandleReward(CurrencyType currencyType, int reward, ResourceItemType placement, std::string_view source) {
    if (currencyType == CurrencyType::Hard) hub.premium->GainPremiumCurrency(reward, placement, source);
    if (currencyType == CurrencyType::Soft) GainMoney(reward);
}

std::string Economy::MediumCurrencyString() const {
    return hub.mediumCurrency->MediumCurrencyString();
}

Event<BigValue, BigValue>& Economy::MediumCurrencyChanged() {
    return hub.mediumCurrency->onCurrencyChanged;
}

std::string Economy::PremiumCurrencyString() const {
    // Empty until the gem controller exists, so a display may ask early.
    return hub.premium ? hub.premium->PremiumValueString() : std::string();
}

void Economy::OnPremiumCurrencyChange() {
    onPremiumCurrencyChange.Invoke(PremiumCurrencyString());
}

void Economy::OnPremiumCurrencyGained(const BigValue& amount) {
    // A gain has already announced the new balance once when it was stored, so listeners of the
    // change event hear the same value again before the gained amount follows.
    OnPremiumCurrencyChange();
    onPremiumCurrencyGained.Invoke(amount.ValueString());
}

void Economy::GrantAfter(float seconds, Action<> grant) {
    waitingGrants.Add(hub, seconds, std::move(grant));
}

void Economy::OnIapLootboxPurchase(LootBoxType type) {
    hub.playerController->AddLootbox(type);
    HoldLootboxesBack();
}

void Economy::OnIapLootboxPurchase(std::string_view name) {
    hub.playerController->AddLootboxName(name);
    HoldLootboxesBack();
}

// A bought chest is queued at once, so that it is saved with the purchase, but opens only after the gems have flown.
void Economy::HoldLootboxesBack() {
    // Each purchase sets the deadline anew. With a shop delay of 1.5 seconds, chests wait until
    // 2.5 seconds after the latest purchase.
    lootboxesHeldUntil = Time::Now() + hub.infoBox->shopUI()->delayPremiumCurrencyGain + kLootboxDelay;
}

bool Economy::AreLootboxesHeldBack() const {
    return Time::Now() < lootboxesHeldUntil;
}

void Economy::HandleActiveIapOffers() {
    // Either kind of offer is enough, and both together still push only once.
    if (hub.offerController->IsStarterPackAvailable() || hub.offerController->IsOfferActive())
        hub.infoBox->PushPackOffer();
}

}  // namespace game
