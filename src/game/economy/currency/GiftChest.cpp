#include "game/base/BaseGameController.h"
#include "game/base/identity/LootBoxType.h"
#include "game/base/values/TimeFormatter.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/world/PlayerController.h"

namespace game {

// The wait grows in equal steps with every gift chest opened, from the shortest interval to the longest.
void PremiumCurrencyController::CalculateNextGiftTime() {
    // A chest taken in the future was taken under a clock that has since gone back; the wait starts now instead,
    // so that it is never longer than its length.
    if (const DateTime now = BaseGameController::CurrentTime(); state.value().lastGiftLootboxReceived > now) {
        state->lastGiftLootboxReceived = now;
        SetDirty();
    }
    const MinMaxInt& minutes = gameSettings().intervalTimerGift;
    float share = 1;
    if (minutes.min > 0 && minutes.max > 0) {
        const float steps = static_cast<float>(minutes.max) / static_cast<float>(minutes.min);
        share = std::min(static_cast<float>(controllers->playerController->GiftBoxedOpened()), steps) / steps;
    }
    nextGiftLootbox = state.value().lastGiftLootboxReceived.AddMinutes(minutes.Lerp(share));
}

bool PremiumCurrencyController::CanReceiveGiftLootbox() const {
    return state && BaseGameController::CurrentTime() > nextGiftLootbox;
}

bool PremiumCurrencyController::CanRVforGiftLootbox() const {
    return state && state->canRVGift && !adController().IsWaitingForAd();
}

GiftLootboxState PremiumCurrencyController::GetGiftLootboxState() const {
    if (CanReceiveGiftLootbox()) return GiftLootboxState::Free;
    return CanRVforGiftLootbox() ? GiftLootboxState::RV : GiftLootboxState::Unavailable;
}

std::string PremiumCurrencyController::GetGiftCountdownTime() const {
    return TimeFormatter::FloatToCountdown(
        static_cast<float>((nextGiftLootbox - BaseGameController::CurrentTime()).TotalSeconds()));
}

bool PremiumCurrencyController::ReceiveGiftLootbox() {
    if (!CanReceiveGiftLootbox()) return false;
    controllers->playerController->AddLootboxTimed(LootBoxType::Gift);
    state->lastGiftLootboxReceived = BaseGameController::CurrentTime();
    state->canRVGift = true;
    SetDirty();
    CalculateNextGiftTime();
    Analytics::LogLootbox(LootBoxType::Gift, true);
    return true;
}

void PremiumCurrencyController::ReceiveRVLootbox() {
    if (!state.value().canRVGift) return;
    controllers->playerController->AddLootbox(LootBoxType::Gift);
    state->canRVGift = false;
    SetDirty();
}

}  // namespace game
