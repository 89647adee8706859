/*
 * Presents an offer pack and keeps it in step with the ladder. Setup works out the fixed figures
 * from the offer's data, while HandleUpdate reads the offer's state, reports it through events and
 * shows or hides the button.
 */
#include "game/economy/packs/IAPOfferPack.h"

#include "game/base/BaseGameController.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/economy/offers/IAPSettings.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/GameSettings.h"

namespace game {

REGISTER(IAPOfferPack);

namespace {

struct LootboxCards {
    int regular = 0;
    // Of a guaranteed rarity.
    int special = 0;
};

// Both counts scale with the number of chests: a base count of 10 and 3 guaranteed cards, times 2
// chests, give 20 and 6. Other pack types, a count of zero or less and an unknown chest name give
// zeros.
LootboxCards CalculateLootboxValue(const LootBoxData& catalogue, IAPOfferPackData::PackType type,
                                   const std::string& name, int count) {
    const auto lootbox = type == IAPOfferPackData::PackType::Lootbox && count > 0 ? catalogue.FindBox(name) : nullptr;
    if (!lootbox) return {};
    int special = 0;
    for (const auto& entry : lootbox->addRarities)
        if (entry.rarity != CardRarity::DropTable && entry.rarity != CardRarity::DropTable_Tower_Duplicate)
            special += entry.amount;
    return {lootbox->BaseCount() * count, std::max(special, 0) * count};
}

}  // namespace

// The offer must be set beforehand, because Setup looks up its data.
void IAPOfferPack::Initialize(GameBehaviour& parent, OnIAPPackAction onBuyClick, OnIAPPackAction callback) {
    IAP_Pack::Initialize(parent, std::move(onBuyClick), std::move(callback), IAP_GemPackID::INVALID);
    Setup();
}

const IAPOfferPackData* IAPOfferPack::Data() const {
    return controllers->gameSettings->iapSettings->GetOfferData(offer);
}

// Checks the ladder afresh, so an offer that has run out yields no product and Purchaser::Buy
// stops there.
const IAPProduct* IAPOfferPack::Product() const {
    if (!IsOnSale(controllers->offerController->GetOfferState(offer))) return nullptr;
    return controllers->gameSettings->iapSettings->FindProduct(IAP_GemPackID::INVALID, offer);
}

int IAPOfferPack::GemValue() const {
    const IAPOfferPackData* data = Data();
    return data ? data->GetGemValue() : 0;
}

void IAPOfferPack::Setup() {
    // Cleared first, so that an offer without data does not keep the counts of the one before.
    specialCardAmount = specialCardAmountB = 0;
    const IAPOfferPackData* data = Data();
    if (!data) return;

    const LootBoxData& catalogue = *controllers->gameSettings->lootboxes;
    const LootboxCards partA =
        CalculateLootboxValue(catalogue, data->valueTypeA, data->lootboxA.lootbox, data->amountA);
    const LootboxCards partB =
        CalculateLootboxValue(catalogue, data->valueTypeB, data->lootboxB.lootbox, data->amountB);
    specialCardAmount = partA.special;
    specialCardAmountB = partB.special;

    onSetValueMultiplier.Invoke(data->valueMultiplier);
    onSetSpecialCardAmount.Invoke(specialCardAmount);
    onSetCardsInChestAmount.Invoke(partA.regular + partB.regular);
    UpdateGemCount();
}

void IAPOfferPack::HandleUpdate() {
    if (IsNotRunning()) return;
    SetState(controllers->offerController->GetOfferState(offer));
    HandleAvailability();
}

void IAPOfferPack::SetState(PackOfferAvailability state) {
    availability = state;
    const bool isBought = state == PackOfferAvailability::Purchased;
    // Once bought, the pack reports the configured availableIfPurchased instead of its sale state.
    setIsAvailable.Invoke(isBought ? availableIfPurchased : IsOnSale(state));
    setIsPurchased.Invoke(isBought);
}

void IAPOfferPack::HandleAvailability() {
    // Before the offer's time, visibility is left as it is.
    if (availability == PackOfferAvailability::NotYet) return;
    SetActive(IsOnSale(availability));
    if (IsOnSale(availability)) onChangePackTimer.Invoke(controllers->offerController->GetRemainingOfferTimer());
}

void IAPOfferPack::OnSuccesfullPurchase() {
    // Hiding is left to the next update: the base method plays its event only while the button is
    // active.
    SetState(PackOfferAvailability::Purchased);
    IAP_Pack::OnSuccesfullPurchase();
}

}  // namespace game
