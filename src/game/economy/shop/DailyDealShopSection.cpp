/*
 * Takes in the deals, checks them as a row and hands them to the cards by index. They are cached
 * first because a new deal is not drawn at once: UpdateDailyDeals starts the animation and leaves
 * the drawing to a later RefreshCards call. Between the two, updateTimer is false, which stops
 * both purchases and the countdown.
 */
#include "game/economy/shop/DailyDealShopSection.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/tiles/CardUIController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(DailyDealShopSection);

void DailyDealShopSection::OnInitialize() {
    cardController->Initialize(*this);
    for (int i = 0; i < std::ssize(cards); ++i)
        cards[i]->Initialize(*this, *cardController, {this, [this, i] { PurchaseDailyDeal(i); }});
}

// Older versions saved their deals with a real id in `cardID`. Those stay hidden until the next one.
bool DailyDealShopSection::CheckForValidDeal(int refreshCounter) const {
    const auto isShowable = [this](const DailyDealInfo& entry) {
        return entry.card && entry.card->cardID == kNoCard &&
               controllers->cardController->IsCardValid(entry.card->dropResult.id);
    };
    // One bad deal hides the whole section, and so do too few: with three cards, two deals are not
    // enough. Deals beyond the number of cards are checked too, though RefreshCards does not draw
    // them.
    return refreshCounter > 0 && cachedDealInfo.size() >= cards.size() &&
           std::all_of(cachedDealInfo.begin(), cachedDealInfo.end(), isShowable);
}

void DailyDealShopSection::UpdateDailyDeals(const std::vector<DailyDealInfo>& deal, bool showAsNewDeal,
                                            bool newDailyDeal, int refreshCounter) {
    cachedDealInfo = deal;
    const bool isValid = CheckForValidDeal(refreshCounter);
    SetActive(isValid);
    if (!isValid) return cachedDealInfo.clear();

    // RefreshCards may run only later, so the tiles are made here for both paths.
    for (const Ref<DailyDealCardUI>& card : cards) card->SpawnCard();
    newSticker->SetActive(showAsNewDeal);
    if (!newDailyDeal) return RefreshCards();
    dailyDealAnimator->SetTrigger("Refresh");
    // From here until RefreshCards the cards show the old deal while the cache holds the new one,
    // so PurchaseDailyDeal ignores presses.
    updateTimer = false;
}

void DailyDealShopSection::RefreshCards() {
    for (std::size_t i = 0; i < std::min(cards.size(), cachedDealInfo.size()); ++i)
        cards[i]->UpdateDailyDeal(cachedDealInfo[i]);
    updateTimer = true;
}

void DailyDealShopSection::PurchaseDailyDeal(int index) {
    if (!updateTimer) return;
    PlayButtonSound();
    if (controllers->premium->TryPurchaseDailyDeal(index) == DailyDealPurchaseResult::CantAfford)
        controllers->infoBox->shopUI()->CantAfford(CurrencyType::Medium);
}

void DailyDealShopSection::HandleUpdate() {
    if (updateTimer) textSetterTime->SetText(controllers->premium->GetDailyDealCountdownTime());
}

}  // namespace game
