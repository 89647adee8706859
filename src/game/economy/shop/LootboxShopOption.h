#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

class LootboxDefinition;

// One chest of the shop. Pressing its picture tells what it may hold.
class LootboxShopOption : public GameBehaviour {
public:
    void OpenLootboxInfo();

    HUB_PARTS(infoBox, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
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

}  // namespace game
