/*
 * Opens a shop for one missing price and closes it when the price can be paid. ShowModal stores
 * the currency, price and callback, then dresses the window to suit. Purchases from both sections
 * come back through OnPurchase to OnBought, which compares the balance with the price. Close then
 * runs the callback, whether the player or a purchase closed the shop.
 */
#include "game/economy/shop/UI_QuickShop.h"

#include "game/base/BaseGameController.h"
#include "game/base/ui/UI_TargetedParticles.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/currency/WholeAmount.h"
#include "game/economy/shop/GemCurrencyShopSection.h"
#include "game/economy/shop/MediumCurrencyShopSection.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/PopupView.h"

namespace game {

REGISTER(UI_QuickShop);

void UI_QuickShop::Theme::ApplyTo(UI_QuickShop& quickShop) const {
    quickShop.bannerBackground->color = bannerColor;
    quickShop.bannerTitle->outlineColor = bannerOutline;
    quickShop.windowBackground->color = windowColor;
    quickShop.textBuyMore->color = buyMoreColor;
    for (const Ref<Text>& text : quickShop.textsYouNeed) text->color = requiredTextColor;
}

void UI_QuickShop::OnInitialize() {
    sectionGemCurrency->Initialize(*this);
    // Initialize has already laid out the full set of packs, so this screen's own list has to
    // follow it.
    sectionGemCurrency->InitializeSet(showThese);
    sectionMediumCurrency->Initialize(*this);
    topUI->Initialize(*this);
}

void UI_QuickShop::ShowModal(CurrencyType currency, const BigValue& price, Action<> closeCallback,
                             bool withBackground) {
    // Stored before the window opens, because UpdateData reads them to fill in the amounts.
    requiredType = currency;
    required = price;
    onClose = std::move(closeCallback);

    // Only the crystal row comes and goes. The gem row stays in both cases, since crystals are
    // paid for with gems.
    const bool needsCrystals = currency == CurrencyType::Medium;
    ShowMediumCurrency(needsCrystals);
    (needsCrystals ? themeMedium : themeHard).ApplyTo(*this);
    needMediumIcon->SetActive(needsCrystals);
    needHardIcon->SetActive(!needsCrystals);
    ShowModal();
    background->SetActive(withBackground);
    UpdateData();
}

void UI_QuickShop::ShowModal() {
    MarkRequested();
    InfoUI()->ShowModal(*this, true);
    Show();
    OpenPage();
}

void UI_QuickShop::OpenPage() {
    InfoPopup::OpenPage();
    controllers->audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
}

void UI_QuickShop::Close() {
    if (!AllowedToClose()) return;
    ParticlesHardCurrency()->FreezeTarget();
    ParticlesMediumCurrency()->FreezeTarget();
    InfoPopup::Close();
    // The member is emptied before the callback runs, so a callback that opens this shop again can
    // store a new one without losing it.
    std::exchange(onClose, nullptr)();
}

void UI_QuickShop::ShowMediumCurrency(bool show) {
    topUI->ShowMediumCurrency(show);
    sectionMediumCurrency->SetActive(show);
}

BigValue UI_QuickShop::Available() const {
    return requiredType == CurrencyType::Medium ? controllers->mediumCurrency->MediumCurrency()
                                                : controllers->premium->Balance();
}

void UI_QuickShop::UpdateData() {
    UpdateNeedCount();
    sectionGemCurrency->UpdatePacks();
    StartTask(UpdateLayout(window));
}

void UI_QuickShop::UpdateNeedCount() {
    if (setRequiredAmount) setRequiredAmount->SetText(required);
    if (setAvailableAmount) setAvailableAmount->SetText(Available());
    // With a price of 500 and a balance of 180, the difference passed on is 320.
    if (setMissingAmount) setMissingAmount->SetText(WholeAmount(required - Available()));
}

void UI_QuickShop::OnPurchase(IAP_Pack& pack) {
    // The gem particles start here, while those for crystals were already started by the section
    // that sold them.
    ParticlesHardCurrency()->PlayOverTime(pack.ButtonPosition(), TargetHardCurrency(),
                                          static_cast<float>(pack.Amount()));
    OnBought(CurrencyType::Hard);
}

void UI_QuickShop::OnPurchase(MediumCurrencyShopOption& /*option*/) {
    OnBought(CurrencyType::Medium);
}

void UI_QuickShop::OnBought(CurrencyType currency) {
    // When crystals are needed, bought gems do not change the balance being compared. The player
    // still has to spend them on crystals.
    if (currency != requiredType) return;
    UpdateNeedCount();
    // With a price of 500 and 180 held, a pack of 300 leaves the shop open at 480, and the next
    // one closes it.
    if (Available() >= required) Close();
}

void UI_QuickShop::CantAfford(CurrencyType /*currencyType*/) {
    PopupView::Show({}, false, Translate("UI_QUIK_SHOP_LACK_GEMS_TIP"));
}

}  // namespace game
