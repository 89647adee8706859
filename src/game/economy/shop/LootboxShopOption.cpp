/*
 * Finds the chest's definition by its configured name at initialization and keeps it for the card
 * count and the info popup.
 */
#include "game/economy/shop/LootboxShopOption.h"

#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(LootboxShopOption);

void LootboxShopOption::OnInitialize() {
    definition = controllers->gameSettings->lootboxes->FindBox(lootBoxName);
    // An unknown name leaves the definition null, so the button is disabled here and
    // OpenLootboxInfo has to check for null before it does anything.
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

}  // namespace game
