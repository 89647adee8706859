/*
 * Fills the popup for one chest and carries out its purchase or hands its gift on to the shop.
 * Initialize stores the definition and writes the contents once, while the buttons are worked out
 * again on every update, because the gift's state, the video and the countdown can change while
 * the popup is open. Buying is settled here with the premium currency and the player's chests. The
 * two gift actions close the popup and leave the rest to the shop's chest section.
 */
#include "game/cards/chests/UI_LootboxInfo.h"

#include "game/cards/chests/LootboxCost.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/shop/LootboxShopSection.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(UI_LootboxInfo);

namespace {

// A type without a title of its own gets an empty text.
std::string Title(LootBoxType type) {
    switch (type) {
        case LootBoxType::Beginner: return Translate("basicBoxTitle");
        case LootBoxType::Intermediate: return Translate("powerBoxTitle");
        case LootBoxType::Master: return Translate("ultraBoxTitle");
        case LootBoxType::Gift: return Translate("free");
        default: return {};
    }
}

}  // namespace

// The definition is checked before anything is set up and stored before ShowContents, which reads
// it without a check of its own.
void UI_LootboxInfo::Initialize(GameBehaviour& parent, std::shared_ptr<LootboxDefinition> lootbox) {
    if (!lootbox) throw std::invalid_argument("Lootbox definition must not be null");
    Initialize(parent);
    definition = std::move(lootbox);
    ShowContents();
    UpdateButtonsUI();
}

void UI_LootboxInfo::ShowContents() {
    const LootBoxType type = definition->boxType;
    titleText->SetText(Title(type));
    boxBasic->SetActive(type == LootBoxType::Beginner);
    boxPower->SetActive(type == LootBoxType::Intermediate);
    boxUltra->SetActive(type == LootBoxType::Master);
    boxFree->SetActive(type == LootBoxType::Gift);

    const MinMaxInt brushes = definition->GetPotentialMediumCurrencyDrop(*controllers->cardController);
    brushAmountText->SetText(Format("{0}-{1}", brushes.min, brushes.max));
    // The range is hidden only when both ends are zero, so a chest that may give none, such as
    // 0-5, still shows it.
    brushAmountContainer->SetActive(brushes.min != 0 || brushes.max != 0);
    cardAmountText->SetText(definition->cardAmount);

    guaranteedRareText->SetText(kIntermediateRares);
    guaranteedEpicText->SetText(kMasterEpics);
    guaranteedRareContainer->SetActive(type == LootBoxType::Intermediate);
    guaranteedEpicContainer->SetActive(type == LootBoxType::Master);
    guaranteedCardsContainer->SetActive(type == LootBoxType::Intermediate || type == LootBoxType::Master);
    // A type without a price leaves the cost text as it was.
    if (const LootboxCost* price = controllers->gameSettings->GetLootboxCost(type)) costText->SetText(price->cost);
}

void UI_LootboxInfo::UpdateButtonsUI() {
    // Updates may come before Initialize has stored a definition.
    if (!definition) return;
    // A chest for sale shows only the buy button. A gift shows one of four: the claim when it is
    // free, the video button or its offline image when a video is due, or the image with the
    // countdown.
    const bool isGift = definition->boxType == LootBoxType::Gift;
    const GiftLootboxState gift = controllers->premium->GetGiftLootboxState();
    const bool videoReady = controllers->ads->CanOfferVideo();
    buyButton->SetActive(!isGift);
    giftClaimButton->SetActive(isGift && gift == GiftLootboxState::Free);
    giftRVButton->SetActive(isGift && gift == GiftLootboxState::RV && videoReady);
    giftRVOfflineImage->SetActive(isGift && gift == GiftLootboxState::RV && !videoReady);
    giftUnavailableImage->SetActive(isGift && gift == GiftLootboxState::Unavailable);
    if (giftUnavailableImage->IsActiveSelf())
        giftUnavailableTimerText->SetText(controllers->premium->GetGiftCountdownTime());
}

void UI_LootboxInfo::BuyLootbox() {
    const LootBoxType type = definition->boxType;
    const LootboxCost* price = controllers->gameSettings->GetLootboxCost(type);
    // A popup that is already closing ignores the press, so a second tap during that time doesn't
    // pay again.
    if (!price || IsClosing()) return;
    PlayButtonSound();
    // The chest is added and logged only once the gems are spent. Without enough gems the shop
    // answers instead, and the popup closes either way.
    if (controllers->premium->SpendPremiumCurrency(price->cost, ResourceItemType::Lootbox, EnumName(type))) {
        controllers->playerController->AddLootbox(type);
        Analytics::LogLootbox(type, true);
    } else {
        InfoUI()->shopUI()->CantAfford(CurrencyType::Hard);
    }
    Close();
}

void UI_LootboxInfo::OpenFreeGiftLootbox() {
    if (IsClosing()) return;
    // The popup closes first, and the shop's section then opens the gift.
    Close();
    InfoUI()->shopUI()->shopSectionLootbox->OpenFreeGiftLootbox();
}

void UI_LootboxInfo::StartGiftLootboxRV() {
    if (IsClosing()) return;
    Close();
    InfoUI()->shopUI()->shopSectionLootbox->StartGiftLootboxRV();
}

}  // namespace game
