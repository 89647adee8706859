/*
 * Runs the daily deal from draw to sale. Each update checks the age of the deal, and an expired
 * one gives way to freshly drawn cards. A purchase pays in crystals first, then marks the entry
 * and adds its cards to the collection. The deal, its start time, its seen flag and its refresh
 * counter share one saved state, which has to be loaded before a deal is drawn, read or bought.
 * UpdateDailyDealUI passes them on to the shop, and does nothing while the shop is hidden.
 */
#include "game/base/identity/CardID.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/values/TimeFormatter.h"
#include "game/battle/stage/StageScript.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/currency/AddCardCurrencyResult.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/IAPSettings.h"
#include "game/economy/shop/DailyDealShopSection.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"

namespace game {

void PremiumCurrencyController::UpdateDailyDeal() {
    const DateTime now = BaseGameController::CurrentTime();
    // A deal that starts in the future was drawn under a clock that has since gone back.
    if (state->dailyDealStartTimestamp > now) state->dailyDealStartTimestamp = now;
    // The end itself counts as expired. A new deal starts now and not at the old end, so missed
    // periods do not pile up: with a refresh time of 24 hours, three days away bring one new deal.
    if (now >= GetDailyDealEndTime()) GenerateNewDailyDeal();
}

void PremiumCurrencyController::GenerateNewDailyDeal() {
    const DailyDealSettings& settings = gameSettings().iapSettings->dailyDealSettings;
    // Without offers the old deal and its start time stay as they are, and the next update tries
    // again.
    if (settings.offers.empty()) return;

    // The deal's draws fall back to money, and the collection keeps that fallback.
    controllers->cardController->SetFallbackCards(CardID::C_Money, CardID::C_Money, CardID::C_Money);
    std::vector<DailyDealInfo> deal = DrawDailyDeal(settings, controllers->cardController->Draw());

    state.value().dailyDealInfo = std::move(deal);
    state->seenNewDailyDeal = false;
    state->dailyDealStartTimestamp = BaseGameController::CurrentTime();
    ++state->dailyDealRefreshCounter;
    SetDirty();
    UpdateDailyDealUI(true);
}

int PremiumCurrencyController::GetDailyDealPrice(CardRarity rarity) const {
    return gameSettings().iapSettings->dailyDealSettings.prices.PriceOf(rarity);
}

TimeSpan PremiumCurrencyController::GetDailyDealDuration() const {
    return TimeSpan::FromHours(gameSettings().iapSettings->dailyDealSettings.refreshTime);
}

DateTime PremiumCurrencyController::GetDailyDealEndTime() const {
    return state.value().dailyDealStartTimestamp + GetDailyDealDuration();
}

std::string PremiumCurrencyController::GetDailyDealCountdownTime() const {
    const TimeSpan left = GetDailyDealEndTime() - BaseGameController::CurrentTime();
    return TimeFormatter::FloatToCountdown(static_cast<float>(left.TotalSeconds()));
}

std::string PremiumCurrencyController::GetDailyDealCountdownTimeCompact() const {
    return TimeFormatter::Format(GetDailyDealEndTime() - BaseGameController::CurrentTime());
}

// Throws when there is no deal or the index is out of range, where TryPurchaseDailyDeal answers
// Unavailable.
const DailyDealInfo& PremiumCurrencyController::GetDailyDeal(int index) const {
    return state.value().dailyDealInfo.value().at(index);
}

DailyDealPurchaseResult PremiumCurrencyController::TryPurchaseDailyDeal(int index) {
    auto& deal = state.value().dailyDealInfo;
    if (!deal || index < 0 || index >= std::ssize(*deal)) return DailyDealPurchaseResult::Unavailable;
    DailyDealInfo& entry = (*deal)[index];
    if (entry.purchased || !entry.card) return DailyDealPurchaseResult::Unavailable;

    const std::string key = fmt::format("Daily_Deal_{}", EnumName(GetCardRarity(entry.card->dropResult.id)));
    // Counts attempts, not sales.
    saveGame().IncrementCounter(key);
    if (!controllers->mediumCurrency->SpendCurrency(entry.price, MediumCurrencySink::DailyDeal, key))
        return DailyDealPurchaseResult::CantAfford;

    entry.purchased = true;
    SetDirty();
    // The amount comes from the save.
    constexpr int kMostCopies = 10000;
    // A negative count would convert to a huge vector size, so -3 becomes 0 copies, while 12 stays
    // 12 and 20000 becomes 10000.
    const int copies = std::clamp(entry.card->amount, 0, kMostCopies);
    controllers->cardController->AddCards(std::vector(copies, entry.card->dropResult));
    UpdateDailyDealUI(false);
    return DailyDealPurchaseResult::Success;
}

void PremiumCurrencyController::UpdateDailyDealUI(bool newDailyDeal) {
    const Ref<UI_Shop> shop = controllers->infoBox->shopUI();
    if (!state || !state->dailyDealInfo || !shop || !shop->IsVisible()) return;

    // Once the current stage's number is above 1, the shop section no longer gets a counter of 1:
    // it is raised to 2 first, and the change is saved.
    if (state->dailyDealRefreshCounter == 1 &&
        StageScript::GetStageNumber(controllers->playerController->CurrentStage()) > 1) {
        state->dailyDealRefreshCounter = 2;
        SetDirty();
    }
    // Reads the flag and sets it in one step, so a deal is unseen only the first time it reaches a
    // visible shop.
    const bool isUnseen = !std::exchange(state->seenNewDailyDeal, true);
    if (isUnseen) SetDirty();
    shop->shopSectionDailyDeal->UpdateDailyDeals(*state->dailyDealInfo, isUnseen, newDailyDeal,
                                                 state->dailyDealRefreshCounter);
}

}  // namespace game
