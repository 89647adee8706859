/*
 * Quotes one gem price for missing duplicates and medium currency, takes the gems, credits both
 * and then runs the caller's follow-up. Initialize stores the shortfall and RefreshUI prices it,
 * so the cost that TryBuyWithGems charges is the one last shown. If the gems fall short, the gem
 * shop opens and RefreshUI is its callback.
 */
#include "game/cards/details/UI_InstantBuy.h"

#include "game/base/settings/ResourceConversionSettings.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/shop/UI_QuickShop.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(UI_InstantBuy);

void UI_InstantBuy::Initialize(GameBehaviour& parent, CardID cardID, int requiredCards, int requiredBrushes,
                               Action<> onSuccessCallback) {
    Initialize(parent);
    cardIDToGive = cardID;
    cardsToGive = requiredCards;
    brushesToGive = requiredBrushes;
    onResourcesBought = std::move(onSuccessCallback);
    RefreshUI();
}

void UI_InstantBuy::RefreshUI() {
    const auto card = controllers->cardController->GetCardState(cardIDToGive);
    const PremiumCurrencyController& gems = *controllers->premium;
    gemsCost =
        controllers->gameSettings->ResourceConversion->GetConversionCost(cardsToGive, card->GetRarity(), brushesToGive);
    gemsText->SetText(gems.PremiumValueString());
    towerImage->sprite = card->definition->cardVisual;
    // Levels count from zero, so a card at level 4 shows 5 as its old level and 6 as its new one.
    oldLevelText->SetText(card->Level() + 1);
    newLevelText->SetText(card->Level() + 2);
    cardsRemainingText->SetText(cardsToGive);
    brushRemainingText->SetText(brushesToGive);
    gemsCostText->SetText(gemsCost);
    const auto& colors = controllers->artSettings->cardOverview;
    gemsCostText->SetColor(gems.CanAffordPremium(gemsCost) ? colors.colorNormal : colors.colorInsufficientCurrency);
}

void UI_InstantBuy::TryBuyWithGems() {
    // Without this, another press during the closing would spend gems a second time.
    if (IsClosing()) return;
    PlayButtonSound();
    if (!controllers->tutorial->HasUnlockedFreeGems()) return;
    PremiumCurrencyController& gems = *controllers->premium;
    // Spending comes first and decides the rest: on failure nothing is credited, and the popup and
    // its callback stay in place for another try.
    if (!gems.SpendPremiumCurrency(gemsCost, ResourceItemType::InstantBuy, "N/A")) {
        return InfoUI()->getGems()->ShowModal(CurrencyType::Hard, gemsCost, {this, &UI_InstantBuy::RefreshUI}, true);
    }
    for (int i = 0; i < cardsToGive; ++i) controllers->cardController->AddCard(cardIDToGive);
    controllers->mediumCurrency->GainCurrency(brushesToGive, MediumCurrencySource::InstantBuy);
    // Taken out of the member before closing, so it can run only once and no longer depends on
    // this popup's state. It runs last because the level-up needs the cards and currency credited
    // above.
    const Action<> proceed = std::exchange(onResourcesBought, nullptr);
    Close();
    proceed();
}

}  // namespace game
