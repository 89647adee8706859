/*
 * Keeps the currency bar of a screen up to date. Initialize ties its close button to the page,
 * OnEnable subscribes to both currencies and writes their current amounts, and OnDisable
 * unsubscribes. Hard currency changes are written after a delay, medium ones at once.
 */
#include "game/base/ui/UI_InfoTop.h"

#include "game/base/ui/InfoPopup.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/GameController.h"
#include "game/ui/widgets/aspect/AspectRatioFix.h"

namespace game {

REGISTER(UI_InfoTop);

void UI_InfoTop::Initialize(GameBehaviour& page) {
    auto* screen = dynamic_cast<InfoPopup*>(&page);
    // Checked before the base initialisation, so an unsuitable page throws without starting the
    // bar.
    if (!screen || !dynamic_cast<IUseInfoTopUI*>(&page)) throw std::invalid_argument("Not an IUseInfoTopUI");
    GameBehaviour::Initialize(page);
    onClickClose().AddLazyListener(screen, &InfoPopup::ClickClose);
}

void UI_InfoTop::HandleUpdate() {
    premiumButton->Hide();
}

Vec2 UI_InfoTop::GetPremiumSpace() {
    if (!ratioFix) ratioFix = GetObject().GetComponentInChildren<AspectRatioFix>();
    // With an anchored y of -40 and a button 30 high, the result is -40 + 2 * 30 = 20.
    return {0, ratioFix->Target().AnchoredPosition().y + 2 * premiumButton->Size().y};
}

void UI_InfoTop::OnEnable() {
    if (IsNotRunning()) return;
    controllers->mediumCurrency->onCurrencyChanged.AddLazyListener(this, &UI_InfoTop::UpdateMediumCurrency);
    controllers->economy->onPremiumCurrencyChange.AddLazyListener(this, &UI_InfoTop::UpdateHardCurrency);
    // Changes made while the bar was disabled were not heard, so both texts are written afresh.
    setCurrencyMedium->SetText(controllers->mediumCurrency->MediumCurrencyString());
    setCurrencyHard->SetText(controllers->economy->PremiumCurrencyString());
}

void UI_InfoTop::OnDisable() {
    if (!gameController) return;
    if (const Ref<MediumCurrencyController> medium = controllers->mediumCurrency)
        medium->onCurrencyChanged.RemoveListener(this, &UI_InfoTop::UpdateMediumCurrency);
    gameController->economy->onPremiumCurrencyChange.RemoveListener(this, &UI_InfoTop::UpdateHardCurrency);
}

void UI_InfoTop::UpdateMediumCurrency(const BigValue&, const BigValue& newValue) {
    setCurrencyMedium->SetText(newValue.ValueString());
}

void UI_InfoTop::UpdateHardCurrency(const std::string& text) {
    StartTask(WriteHardCurrency(text));
}

// Takes the text by value, because the caller's reference may be gone when the wait ends.
Task UI_InfoTop::WriteHardCurrency(std::string text) {
    co_await Seconds{delayPremiumCurrencyGain};
    setCurrencyHard->SetText(text);
}

}  // namespace game
