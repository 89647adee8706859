#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/interfaces/IUseInfoTopUI.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

class AspectRatioFix;
class BigValue;

// The header of the full-screen pages: both balances and the close button. Its counters are where
// currency particles fly to, so the gem balance is written only when they have had time to arrive.
// It reads the balances through its controllers (ICurrencyBalances).
class UI_InfoTop : public GameBehaviour {
public:
    // The page has to be an InfoPopup and an IUseInfoTopUI.
    using GameBehaviour::Initialize;
    void Initialize(GameBehaviour& page) override;
    void HandleUpdate() override;

    Ref<Object> TargetCurrencyMedium() const { return &setCurrencyMedium->GetObject(); }
    Ref<Object> TargetCurrencyHard() const { return &setCurrencyHard->GetObject(); }
    Ref<Object> TargetExit() const { return &buttonClose->GetObject(); }
    Event<>& onClickClose() { return buttonClose->onClick; }

    bool InteractableExit() const { return buttonClose->IsInteractable(); }
    void SetInteractableExit(bool value) { buttonClose->SetInteractable(value); }
    bool ShowExit() const { return buttonClose->IsActiveInHierarchy(); }
    void SetShowExit(bool value) { buttonClose->SetActive(value); }
    void ShowMediumCurrency(bool show) { setCurrencyMedium->SetActive(show); }
    // The upper offset of a page's content area.
    Vec2 GetPremiumSpace();

    HUB_PARTS(interfaces, mediumCurrency);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, premiumButton, setCurrencyMedium, setCurrencyHard, buttonClose);
        FIELDS(d, ratioFix, delayPremiumCurrencyGain);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateMediumCurrency(const BigValue& oldValue, const BigValue& newValue);
    void UpdateHardCurrency(const std::string& text);
    Task WriteHardCurrency(std::string text);

    Ref<AspectRatioFix> ratioFix;
    Ref<Object> premiumButton;
    Ref<SetTextCore> setCurrencyMedium;
    Ref<SetTextCore> setCurrencyHard;
    Ref<Button> buttonClose;
    float delayPremiumCurrencyGain = 0.6f;
};

}  // namespace game
