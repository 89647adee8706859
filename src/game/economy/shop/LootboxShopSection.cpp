/*
 * Sells three chests for premium currency and hands out the gift chest. The paid buttons go
 * through BuyOutsideTutorial, which drops presses during two tutorial stages, and on to
 * BuyLootbox, which charges the price and then adds the chest. BuyLootbox has no tutorial check of
 * its own, so a direct call buys in those stages too. The gift takes a separate path through the
 * premium and ads controllers.
 */
#include "game/economy/shop/LootboxShopSection.h"

#include "game/base/BaseGameController.h"
#include "game/cards/chests/LootboxCost.h"
#include "game/economy/PublisherEvent.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/shop/LootboxShopOption.h"
#include "game/economy/shop/LootboxShopOptionGiftBox.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/RVButtonScript.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(LootboxShopSection);

using enum TutorialStage;

namespace {

// Types other than Master and Intermediate count as "BasicBox". Intermediate with the outcome
// "click" is logged as "PowerBox_click".
void Report(LootBoxType type, std::string_view outcome) {
    const char* name = type == LootBoxType::Master         ? "UltraBox"
                       : type == LootBoxType::Intermediate ? "PowerBox"
                                                           : "BasicBox";
    LogPublisherEvent(fmt::format("{}_{}", name, outcome));
}

}  // namespace

void LootboxShopSection::Initialize(UI_Shop& owner) {
    shop = &owner;
    GameBehaviour::Initialize(owner);
}

void LootboxShopSection::OnInitialize() {
    lootboxFree->Initialize(*this);
    // Found by a search through the children rather than by a field, so a video button added under
    // this object is set up too.
    for (const Ref<RVButtonScript>& video : GetObject().GetComponentsInChildren<RVButtonScript>())
        video->Initialize(*this);
    SetUpOption(*lootboxBeginner, *costTextBeginner, LootBoxType::Beginner);
    SetUpOption(*lootboxIntermediate, *costTextIntermediate, LootBoxType::Intermediate);
    SetUpOption(*lootboxMaster, *costTextMaster, LootBoxType::Master);
    specialCardsTextIntermediate->SetText(kIntermediateRares);
    specialCardsTextMaster->SetText(kMasterEpics);
}

void LootboxShopSection::SetUpOption(LootboxShopOption& option, SetTextCore& costText, LootBoxType type) {
    // Must come first: the option enables its button when it has a definition, and a missing price
    // below must still be able to disable it.
    option.Initialize(*this);
    if (const LootboxCost* price = controllers->gameSettings->GetLootboxCost(type))
        costText.SetText(price->cost);
    else
        option.buyButton->SetInteractable(false);
}

void LootboxShopSection::HandleUpdate() {
    lootboxFree->HandleUpdate();
}

Ref<Object> LootboxShopSection::TargetBeginnerBoxBuy() const {
    return &lootboxBeginner->buyButton->GetObject();
}

void LootboxShopSection::OpenLootboxBeginner() {
    // Fires before the tutorial check, so listeners hear of the press even in the stages where the
    // next call buys nothing.
    onBeginnerLootboxBuying.Invoke();
    BuyOutsideTutorial(LootBoxType::Beginner);
}

void LootboxShopSection::OpenLootboxIntermediate() {
    BuyOutsideTutorial(LootBoxType::Intermediate);
}

void LootboxShopSection::OpenLootboxMaster() {
    BuyOutsideTutorial(LootBoxType::Master);
}

void LootboxShopSection::BuyOutsideTutorial(LootBoxType type) {
    if (controllers->tutorial->IsInTutorial({BUYLOOTBOX2, BUYLOOTBOX3})) return;
    PlayButtonSound();
    BuyLootbox(type);
}

void LootboxShopSection::BuyLootbox(LootBoxType type) {
    const LootboxCost* price = controllers->gameSettings->GetLootboxCost(type);
    if (!price) return;
    Report(type, "click");
    // The chest is added only after the price has been paid. A failed payment leaves a "click"
    // event without a "success".
    if (!controllers->premium->SpendPremiumCurrency(price->cost, ResourceItemType::Lootbox, EnumName(type)))
        return shop->CantAfford(CurrencyType::Hard);

    controllers->playerController->AddLootbox(type);
    Analytics::LogLootbox(type, true);
    Report(type, "success");
}

void LootboxShopSection::OpenFreeGiftLootbox() {
    // The gift is held back in this one stage, while the paid chests are held back in BUYLOOTBOX3
    // as well.
    if (controllers->tutorial->CurrentTutorial() == BUYLOOTBOX2) return;
    PlayButtonSound();
    controllers->premium->ReceiveGiftLootbox();
    shop->UpdateShopData();
}

void LootboxShopSection::StartGiftLootboxRV() {
    if (!controllers->premium->CanRVforGiftLootbox()) return;
    PlayButtonSound();
    controllers->ads->AcceptLootboxRV();
}

}  // namespace game
