#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"
#include "game/economy/currency/GiftLootboxState.h"

namespace game {

class LootboxDefinition;

// One chest of the shop. Pressing its picture tells what it may hold.
class LootboxShopOption : public GameBehaviour {
public:
    void OpenLootboxInfo();

    HUB_PARTS(infoBox, gameSettings, tutorial);

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, cardCountText, buyButton, lootBoxName);
        OPERATIONS(d, OpenLootboxInfo);
    }

    Ref<Button> buyButton;

private:
    void OnInitialize() override;

    Ref<SetTextCore> cardCountText;
    std::string lootBoxName = "INVALID";
    std::shared_ptr<LootboxDefinition> definition;
};

// The gift chest, whose look follows its timer: free, for a video, or counting down.
class LootboxShopOptionGiftBox : public LootboxShopOption {
public:
    void HandleUpdate() override;

    HUB_PARTS(ads, premium);

    static void Describe(auto& d) {
        LootboxShopOption::Describe(d);
        REQUIRED_FIELDS(d, optionActive, optionInactive, buttonContainerFree, buttonContainerRV,
                        buttonContainerRVOffline, inactiveCountdownText);
    }

private:
    void SetStateVisuals(GiftLootboxState state);

    Ref<Object> optionActive;
    Ref<Object> optionInactive;
    Ref<Object> buttonContainerFree;
    Ref<Object> buttonContainerRV;
    Ref<Object> buttonContainerRVOffline;
    Ref<SetTextCore> inactiveCountdownText;
};

}  // namespace game
