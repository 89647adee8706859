/*
 * Keeps two currency texts in step with the balances while the object is enabled. Initialize ties
 * the close button to the page. OnEnable subscribes to both balances and writes their current
 * state, the listeners write later changes, and OnDisable unsubscribes.
 */
#include "game/base/ui/UI_InfoTop.h"

#include "game/base/interfaces/ICurrencyBalances.h"
#include "game/base/ui/AspectRatioFix.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

REGISTER(UI_InfoTop);

void UI_InfoTop::Initialize(GameBehaviour& page) {
    auto* screen = dynamic_cast<InfoPopup*>(&page);
    // Checked before anything is set up, so a wrong page throws without leaving a listener behind.
    if (!screen || !dynamic_cast<IUseInfoTopUI*>(&page)) throw std::invalid_argument("Not an IUseInfoTopUI");
    GameBehaviour::Initialize(page);
    onClickClose().AddLazyListener(screen, &InfoPopup::ClickClose);
}

void UI_InfoTop::HandleUpdate() {
    premiumButton->Hide();
}

Vec2 UI_InfoTop::GetPremiumSpace() {
    if (!ratioFix) ratioFix = GetObject().GetComponentInChildren<AspectRatioFix>();
    // The button's height counts twice: a target at y 10 and a height of 40 give {0, 90}.
    return {0, ratioFix->Target().AnchoredPosition().y + 2 * premiumButton->Size().y};
}

void UI_InfoTop::OnEnable() {
    if (IsNotRunning()) return;
    ICurrencyBalances& balances = controllers->interfaces.Balances();
    balances.MediumCurrencyChanged().AddLazyListener(this, &UI_InfoTop::UpdateMediumCurrency);
    balances.PremiumCurrencyChanged().AddLazyListener(this, &UI_InfoTop::UpdateHardCurrency);
    // The events tell only of later changes, so the present balances are written here, without the
    // delay.
    setCurrencyMedium->SetText(balances.MediumCurrencyString());
    setCurrencyHard->SetText(balances.PremiumCurrencyString());
}

void UI_InfoTop::OnDisable() {
    if (!controllers) return;
    ICurrencyBalances& balances = controllers->interfaces.Balances();
    // The crystals' controller may have gone first when the scene closes.
    if (controllers->mediumCurrency)
        balances.MediumCurrencyChanged().RemoveListener(this, &UI_InfoTop::UpdateMediumCurrency);
    balances.PremiumCurrencyChanged().RemoveListener(this, &UI_InfoTop::UpdateHardCurrency);
}

void UI_InfoTop::UpdateMediumCurrency(const BigValue&, const BigValue& newValue) {
    setCurrencyMedium->SetText(newValue.ValueString());
}

void UI_InfoTop::UpdateHardCurrency(const std::string& text) {
    // Each change starts its own delayed write and does not wait for an earlier one.
    StartTask(WriteHardCurrency(text));
}

// The text is taken by value because the coroutine still needs it after the caller's string may be
// gone.
Task UI_InfoTop::WriteHardCurrency(std::string text) {
    co_await Seconds{delayPremiumCurrencyGain};
    setCurrencyHard->SetText(text);
}

}  // namespace game
