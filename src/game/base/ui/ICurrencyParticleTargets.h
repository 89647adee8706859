#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CurrencyType.h"
#include "game/base/interfaces/IUseInfoTopUI.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/UI_InfoTop.h"

namespace game {

// A screen that shows a reward track. It carries the page header, without its close button, so that
// the track's payment has a counter to fly to.
class ICurrencyParticleTargets : public InfoPopup, public IUseInfoTopUI {
public:
    void OnInitialize() override;
    void PlayCurrencyParticles(CurrencyType currencyType, Vec2 position, int amount);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, topUI);
    }

protected:
    Ref<UI_InfoTop> topUI;
};

}  // namespace game
