#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/LootBoxType.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

class LootboxShopOption;
class LootboxShopOptionGiftBox;
class UI_Shop;

// The shop's chests: the free gift chest and three that cost gems. The tutorial walks the player
// through buying the cheapest, so the other buttons ignore presses meanwhile.
class LootboxShopSection : public GameBehaviour {
public:
    void Initialize(UI_Shop& owner);
    void OnInitialize() override;
    void HandleUpdate() override;

    Ref<Object> TargetBeginnerBoxBuy() const;
    void OpenLootboxBeginner();
    // The beginner chest's buy button pressed, before the purchase.
    Event<> onBeginnerLootboxBuying;
    void OpenLootboxIntermediate();
    void OpenLootboxMaster();
    void BuyLootbox(LootBoxType type);
    void OpenFreeGiftLootbox();
    void StartGiftLootboxRV();

    HUB_PARTS(ads, playerController, premium, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, lootboxFree, lootboxBeginner, lootboxIntermediate, lootboxMaster, costTextBeginner,
                        costTextIntermediate, costTextMaster, specialCardsTextIntermediate, specialCardsTextMaster);
        OPERATIONS(d, OpenLootboxBeginner, OpenLootboxIntermediate, OpenLootboxMaster, OpenFreeGiftLootbox,
                   StartGiftLootboxRV);
    }

private:
    using GameBehaviour::Initialize;

    void SetUpOption(LootboxShopOption& option, SetTextCore& costText, LootBoxType type);
    void BuyOutsideTutorial(LootBoxType type);

    Ref<LootboxShopOptionGiftBox> lootboxFree;
    Ref<LootboxShopOption> lootboxBeginner;
    Ref<LootboxShopOption> lootboxIntermediate;
    Ref<LootboxShopOption> lootboxMaster;
    Ref<SetTextCore> costTextBeginner;
    Ref<SetTextCore> costTextIntermediate;
    Ref<SetTextCore> costTextMaster;
    Ref<SetTextCore> specialCardsTextIntermediate;
    Ref<SetTextCore> specialCardsTextMaster;
    Ref<UI_Shop> shop;
};

}  // namespace game
