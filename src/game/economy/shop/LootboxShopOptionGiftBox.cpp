/*
 * Reads the gift's state on every update and switches the containers to match, so it keeps no copy
 * of the state that could go stale. LootboxShopSection passes the updates on.
 */
#include "game/economy/shop/LootboxShopOptionGiftBox.h"

#include "game/base/BaseGameController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(LootboxShopOptionGiftBox);

void LootboxShopOptionGiftBox::HandleUpdate() {
    const PremiumCurrencyController& premium = *controllers->premium;
    const GiftLootboxState state = premium.GetGiftLootboxState();
    SetStateVisuals(state);
    if (state == GiftLootboxState::Unavailable) inactiveCountdownText->SetText(premium.GetGiftCountdownTime());
}

void LootboxShopOptionGiftBox::SetStateVisuals(GiftLootboxState state) {
    // Matters only in the RV state: without a video to offer, the offline container takes the
    // place of the video button. A free gift shows the same either way.
    const bool canWatch = controllers->ads->CanOfferVideo();
    optionActive->SetActive(state != GiftLootboxState::Unavailable);
    optionInactive->SetActive(state == GiftLootboxState::Unavailable);
    buttonContainerFree->SetActive(state == GiftLootboxState::Free);
    buttonContainerRV->SetActive(state == GiftLootboxState::RV && canWatch);
    buttonContainerRVOffline->SetActive(state == GiftLootboxState::RV && !canWatch);
}

}  // namespace game
