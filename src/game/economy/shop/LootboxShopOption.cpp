#include "game/economy/shop/LootboxShopOption.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(LootboxShopOption);
REGISTER(LootboxShopOptionGiftBox);

void LootboxShopOption::OnInitialize() {
    definition = controllers->gameSettings->lootboxes->FindBox(lootBoxName);
    buyButton->SetInteractable(definition != nullptr);
    if (definition)
        cardCountText->SetText(definition->BaseCount());
    else
        DevLog::LogError(this, "No lootbox definition found with name {0}", lootBoxName);
}

void LootboxShopOption::OpenLootboxInfo() {
    if (!definition || controllers->tutorial->IsInTutorial({TutorialStage::BUYLOOTBOX2, TutorialStage::BUYLOOTBOX3}))
        return;
    PlayButtonSound();
    controllers->infoBox->PushLootboxInfo(definition);
}

void LootboxShopOptionGiftBox::HandleUpdate() {
    const PremiumCurrencyController& premium = *controllers->premium;
    const GiftLootboxState state = premium.GetGiftLootboxState();
    SetStateVisuals(state);
    if (state == GiftLootboxState::Unavailable) inactiveCountdownText->SetText(premium.GetGiftCountdownTime());
}

void LootboxShopOptionGiftBox::SetStateVisuals(GiftLootboxState state) {
    const bool canWatch = controllers->ads->CanOfferVideo();
    optionActive->SetActive(state != GiftLootboxState::Unavailable);
    optionInactive->SetActive(state == GiftLootboxState::Unavailable);
    buttonContainerFree->SetActive(state == GiftLootboxState::Free);
    buttonContainerRV->SetActive(state == GiftLootboxState::RV && canWatch);
    buttonContainerRVOffline->SetActive(state == GiftLootboxState::RV && !canWatch);
}

}  // namespace game
