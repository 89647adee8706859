#include "game/economy/shop/UI_ShopButton.h"

#include "game/base/BaseGameController.h"
#include "game/economy/currency/PremiumCurrencyController.h"

namespace game {

REGISTER(UI_ShopButton);

void UI_ShopButton::OnInitialize() {
    marker->ResetToFalse();
    flair->Hide();
    animMediumCurrency->Hide();
}

void UI_ShopButton::OnUpdate() {
    if (IsRunning()) HandleUpdate();
}

void UI_ShopButton::HandleUpdate() {
    // The badge tells of a free chest that has not been seen; the shine stays for as long as it waits.
    const bool hasGift = controllers->premium->CanReceiveFreeLootbox();
    if (!hasGift) isSeen = false;
    marker->SetState(hasGift && !isSeen);
    flair->SetActive(hasGift);
}

void UI_ShopButton::ShowDelayedBrushesAdded(int amount) {
    StartTask(ShowBrushesAdded(amount));
}

Task UI_ShopButton::ShowBrushesAdded(int amount) {
    co_await Seconds{delayMediumCurrencyAmount};
    setMediumCurrencyAmount->SetText(amount);
    animMediumCurrency->Show();
    animMediumCurrency->SetTrigger("Show");
}

}  // namespace game
