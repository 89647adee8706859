/*
 * Declares one popup that serves both currencies, with a theme and an icon for each. It is also
 * the screen that its two sections report purchases to. The currency, price and callback at the
 * end of the class belong to the current opening: the longer ShowModal sets them, the purchase
 * handlers read them, and Close uses up the callback.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/interfaces/IUseInfoTopUI.h"
#include "game/base/ui/SetTextCore.h"
#include "game/base/ui/UI_InfoTop.h"
#include "game/base/values/BigValue.h"
#include "game/economy/offers/IAP_GemPackID.h"
#include "game/economy/shop/IHandleIAP_Pack.h"

namespace game {

class GemCurrencyShopSection;
class MediumCurrencyShopSection;

// A small shop that opens over another screen when the player cannot pay a price there. It shows what
// is missing, and closes itself once the balance covers the price.
class UI_QuickShop : public IHandleIAP_Pack, public IUseInfoTopUI {
public:
    // `price` is the whole price, not the part that is missing. The callback runs once, on closing.
    void ShowModal(CurrencyType currency, const BigValue& price, Action<> closeCallback, bool withBackground);
    // Opens the window with whatever price and callback are stored. The overload above sets them
    // first and then calls this one.
    void ShowModal() override;
    void OnInitialize() override;
    void OpenPage() override;
    void Close() override;

    Ref<Object> TargetMediumCurrency() const override { return topUI->TargetCurrencyMedium(); }
    Ref<Object> TargetHardCurrency() const override { return topUI->TargetCurrencyHard(); }
    void OnPurchase(IAP_Pack& pack) override;
    void OnPurchase(MediumCurrencyShopOption& option) override;
    void CantAfford(CurrencyType currencyType) override;

    HUB_PARTS(mediumCurrency, premium, audio);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, topUI, window, background, sectionMediumCurrency, sectionGemCurrency, bannerBackground,
                        bannerTitle, windowBackground, textBuyMore, needMediumIcon, needHardIcon);
        // The three amount texts may be left out, so UpdateNeedCount checks each before it writes.
        FIELDS(d, themeMedium, themeHard, textsYouNeed, showThese, setRequiredAmount, setAvailableAmount,
               setMissingAmount);
    }

private:
    // Nested in the shop so that ApplyTo can reach the shop's private images and texts.
    struct Theme {
        void ApplyTo(UI_QuickShop& quickShop) const;

        static constexpr void Describe(auto& d) {
            FIELDS(d, bannerColor, bannerOutline, windowColor, buyMoreColor, requiredTextColor);
        }

        // Has to stay the first field, because the themes below are built from a single colour
        // that lands here. The other four start from their own initializers.
        Color bannerColor;
        Color bannerOutline{};
        Color windowColor{};
        Color buyMoreColor{};
        Color requiredTextColor{};
    };

    // Reads the balance afresh in the required currency, so it already counts a purchase that was
    // just granted.
    BigValue Available() const;
    void ShowMediumCurrency(bool show);
    void UpdateData();
    void UpdateNeedCount();
    void OnBought(CurrencyType currency);

    Ref<UI_InfoTop> topUI;
    Ref<Object> window;
    Ref<Object> background;
    Ref<MediumCurrencyShopSection> sectionMediumCurrency;
    Ref<GemCurrencyShopSection> sectionGemCurrency;
    Theme themeMedium{Color::Hex(0x13f031)};
    Theme themeHard{Color::Hex(0x45a3ff)};
    Ref<Image> bannerBackground;
    Ref<Text> bannerTitle;
    Ref<Image> windowBackground;
    Ref<Text> textBuyMore;
    std::vector<Ref<Text>> textsYouNeed;
    // In button order: these three take the first three buttons of the gem section, and the rest
    // are hidden.
    std::vector<IAP_GemPackID> showThese{IAP_GemPackID::Small, IAP_GemPackID::Large, IAP_GemPackID::Giga};
    Ref<SetTextCore> setRequiredAmount;
    Ref<SetTextCore> setAvailableAmount;
    Ref<SetTextCore> setMissingAmount;
    Ref<Object> needMediumIcon;
    Ref<Object> needHardIcon;

    CurrencyType requiredType = CurrencyType::Hard;
    // Stays the whole price throughout an opening. Purchases raise the balance it is compared with
    // and do not reduce it.
    BigValue required;
    Action<> onClose;
};

}  // namespace game
