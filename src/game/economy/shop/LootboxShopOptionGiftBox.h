#pragma once

#include "game/Prelude.h"
#include "game/economy/currency/GiftLootboxState.h"
#include "game/economy/shop/LootboxShopOption.h"

namespace game {

// The gift chest, whose look follows its timer: free, for a video, or counting down.
class LootboxShopOptionGiftBox : public LootboxShopOption {
public:
    void HandleUpdate() override;

    HUB_PARTS(ads, premium);

    static constexpr void Describe(auto& d) {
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
