#pragma once

#include "game/Prelude.h"
#include "game/base/interfaces/IUseInfoTopUI.h"
#include "game/base/ui/UIDragHandler.h"
#include "game/base/ui/UI_InfoTop.h"
#include "game/base/values/Timer.h"
#include "game/economy/shop/IHandleIAP_Pack.h"

namespace game {

class DailyDealShopSection;
class GemCurrencyShopSection;
class LootboxShopSection;
class MediumCurrencyShopSection;
class OfferPackSection;

// The shop: one scrolling page with the running offer, the daily deal, chests, crystals and gems. It
// can pin a section to the top of the view until the player scrolls away.
class UI_Shop : public IHandleIAP_Pack, public IUseInfoTopUI {
public:
    enum class FocusOn { Free, Lootboxes, MediumCurrency, Gems };

    void OnInitialize() override;
    void HandleUpdate() override;
    bool BlockForTutorial() const override;
    void OpenPage() override;
    void Close() override;
    void ForceClose() override;
    // Raised first when the shop is closed with no say of its own.
    Event<> onForcedClose;
    void UnhideFromUnder(InfoPopup& closed) override;

    Ref<Object> TargetMediumCurrency() const override { return topUI->TargetCurrencyMedium(); }
    Ref<Object> TargetHardCurrency() const override { return topUI->TargetCurrencyHard(); }
    void OnPurchase(IAP_Pack& pack) override;
    void OnPurchase(MediumCurrencyShopOption& option) override;
    void CantAfford(CurrencyType currencyType) override;

    void UpdateShopData();
    void OnPremiumCurrencyChange() { UpdateShopData(); }
    void ClosePopUp() { Close(); }

    // What the tutorial points at.
    Ref<Object> lootboxTarget() const;
    Ref<Object> lootboxSection() const;
    Ref<Object> exitButtonTarget() const { return topUI->TargetExit(); }

    HUB_PARTS(economy, inGameMenu, premium, tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, topUI, premiumSpaceOffset, dragHandler, content, shopSectionOfferPack, shopSectionDailyDeal,
                        shopSectionLootbox, shopSectionMediumCurrency, shopSectionGemCurrency);
        FIELDS(d, delayPremiumCurrencyGain);
        OPERATIONS(d, OnPremiumCurrencyChange, ClosePopUp);
    }

    Ref<DailyDealShopSection> shopSectionDailyDeal;
    Ref<LootboxShopSection> shopSectionLootbox;
    // How long bought currency takes to reach its counter.
    float delayPremiumCurrencyGain = 0.6f;
    FocusOn contentFocus = FocusOn::Free;

private:
    bool IsTeachingLootboxes() const;
    void OnScroll();
    void ScrollTo(FocusOn focus);
    void UpdateOfferPackSection();
    void UpdatePremiumSpace();

    Ref<UI_InfoTop> topUI;
    Ref<Object> premiumSpaceOffset;
    Ref<UIDragHandler> dragHandler;
    Ref<Object> content;
    Ref<OfferPackSection> shopSectionOfferPack;
    Ref<MediumCurrencyShopSection> shopSectionMediumCurrency;
    Ref<GemCurrencyShopSection> shopSectionGemCurrency;
    Timer timerOfferUpdate{1, true};
};

}  // namespace game
