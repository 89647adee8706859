/*
 * Takes purchases from the store to the player's balance. Buy remembers the pressed button and
 * asks the platform store; a successful result starts GrantWhenInBattle, which waits for a running
 * battle, grants by kind of product and then saves. Gems and medium currency go to their
 * controllers, while bought event boosts gather in iapEventStats until the event stage takes them.
 */
#include "game/economy/offers/Purchaser.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/IAPSettings.h"
#include "game/economy/offers/OfferController.h"
#include "game/economy/packs/IAP_Pack.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "platform/Services.h"

namespace game {

REGISTER(Purchaser);

namespace {

constexpr std::string_view SAVE_BoughtStarterPack = "boughtStarterPack";

}  // namespace

void Purchaser::SelfAssign(AppController& controller) {
    controller.Register(*this);
}

void Purchaser::OnInitialize() {
    boughtStarterPack = appScene->save->GetInt(SAVE_BoughtStarterPack) > 0;
    iapEventStats = appScene->save->GetObject<IAPEventStats>(SAVE_IAPEventStats);
    // A stored record that holds nothing goes at the next save.
    statsHandedOut = iapEventStats && iapEventStats->IsEmpty();
}

// Deletes the key for an absent or emptied record, and otherwise writes only when save_dirty is
// set. Resetting an emptied record invalidates pointers to it, so callers should not keep one
// across a save.
void Purchaser::Save(ISaveController& store) {
    statsHandedOut = false;
    if (!iapEventStats || iapEventStats->IsEmpty()) {
        iapEventStats.reset();
        store.DeleteKey(SAVE_IAPEventStats);
    } else if (std::exchange(iapEventStats->save_dirty, false)) {
        store.SetObject(SAVE_IAPEventStats, *iapEventStats);
    }
}

// Handing the record out marks a save as due but leaves save_dirty alone. A caller that changes
// the record without emptying it must set save_dirty itself, or Save skips the write.
Purchaser::IAPEventStats* Purchaser::ConsumableEventStats() {
    if (!iapEventStats) return nullptr;
    statsHandedOut = true;
    return &*iapEventStats;
}

// Creates the record on first use and marks it dirty before the caller has changed it, so the
// change should follow at once, ahead of the next Save.
Purchaser::IAPEventStats& Purchaser::ConsumableEventStatsHandler() {
    statsHandedOut = true;
    if (!iapEventStats) iapEventStats = IAPEventStats{};
    iapEventStats->save_dirty = true;
    return *iapEventStats;
}

void Purchaser::ConnectStore(const IAPSettings& settings) {
    std::vector<platform::Product> products;
    for (const IAPProduct& product : settings.products)
        products.push_back({product.id, product.title.Text(), product.price});
    platform::Get().store.Connect(std::move(products));
}

bool Purchaser::IsStoreReady() const {
    return platform::Get().store.IsReady();
}

// A null product means the pack is not on sale. The callback holds its own copy of the product,
// because the result may come after the button has moved on to another offer.
void Purchaser::Buy(IAP_Pack& button) {
    const IAPProduct* product = button.Product();
    if (!product || granting) return;

    const Action<platform::PurchaseResult> onResult(this, [this, bought = *product](platform::PurchaseResult result) {
        if (result == platform::PurchaseResult::Purchased)
            granting = StartTask(GrantWhenInBattle(bought));
        else
            packTrack = nullptr;
    });
    // The button is remembered when the store accepts the request, so that its effect can play
    // after the grant.
    if (platform::Get().store.Purchase(product->id, onResult)) packTrack = &button;
}

// The product is taken by value so that it lives in the coroutine while it waits, frame by frame,
// for a battle.
Task Purchaser::GrantWhenInBattle(IAPProduct product) {
    while (!controllers || !controllers->run.HasStarted()) co_await NextFrame{};

    const IAPSettings& settings = *controllers->gameSettings->iapSettings;
    // The starter pack is tested first because its contents come from starterPackData. A product
    // without offer data is treated as a plain gem pack.
    if (product.offer == IAP_OfferID::StarterPack)
        HandleStarterPack();
    else if (const IAPOfferPackData* data = settings.GetOfferData(product.offer))
        HandleOfferPack(product.id, EnumName(product.offer), *data);
    else
        HandlePack(product.id, settings.packData.GetValue(product.gems));
    controllers->run.SaveAll();
}

void Purchaser::HandlePack(std::string_view id, int amount) {
    if (controllers) controllers->premium->GainPremiumCurrency(amount, ResourceItemType::IAP, id);
    InformIAP_PackTracking();
}

// Currency from both parts is summed before it is credited: parts of 100 and 50 gems become a
// single gain of 150. Boosts and chests are granted directly by HandleOfferPart. A missing size
// tells the ladder that this was the starter pack.
void Purchaser::HandleOfferPack(std::string_view id, std::optional<std::string_view> size,
                                const IAPOfferPackData& data) {
    CurrencyAmounts amount;
    HandleOfferPart(amount, data.valueTypeA, data.amountA, data.lootboxA.lootbox);
    HandleOfferPart(amount, data.valueTypeB, data.amountB, data.lootboxB.lootbox);
    if (controllers) {
        controllers->offerController->BoughtOffer(!size);
        controllers->premium->GainPremiumCurrency(amount.gems, ResourceItemType::IAP, id);
        controllers->mediumCurrency->GainCurrency(amount.medium, MediumCurrencySource::IAPOfferPack);
    }
    InformIAP_PackTracking();
}

void Purchaser::HandleOfferPart(CurrencyAmounts& amount, IAPOfferPackData::PackType valueType, int valueAmount,
                                const std::string& lootbox) {
    using PackType = IAPOfferPackData::PackType;
    switch (valueType) {
        case PackType::Gems: amount.gems += valueAmount; break;
        case PackType::MediumCurrency: amount.medium += valueAmount; break;
        // Boosts add to what is left from earlier purchases.
        case PackType::MultiplySpawnSpeed: ConsumableEventStatsHandler().spawnSpeed += valueAmount; break;
        case PackType::SpawnLevels: ConsumableEventStatsHandler().spawnLevels += valueAmount; break;
        case PackType::Lootbox:
            if (controllers)
                for (int i = 0; i < valueAmount; ++i) controllers->economy->OnIapLootboxPurchase(lootbox);
            break;
    }
}

// Needs a battle, since the settings are read through controllers. If the product is not found,
// the goods are still granted, just without an id.
void Purchaser::HandleStarterPack() {
    const IAPSettings& settings = *controllers->gameSettings->iapSettings;
    const IAPProduct* product = settings.FindProduct(IAP_GemPackID::INVALID, IAP_OfferID::StarterPack);
    HandleOfferPack(product ? product->id : "", std::nullopt, settings.starterPackData);
    boughtStarterPack = true;
    appScene->save->SetInt(SAVE_BoughtStarterPack, 1);
    appScene->app->Save();
}

// Empties packTrack as it reads it, so a later grant cannot replay the effect on an old button.
void Purchaser::InformIAP_PackTracking() {
    // The goods are granted by now; a failing effect must not keep them from being saved.
    if (const Ref<IAP_Pack> button = std::exchange(packTrack, nullptr))
        Log::Guarded([&] { button->OnSuccesfullPurchase(); });
}

}  // namespace game
