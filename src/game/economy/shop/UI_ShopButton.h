#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/ExclamationMarker.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// The shop's button on the bottom bar. It flags a waiting gift chest, and shows crystals just won.
class UI_ShopButton : public GameBehaviour {
public:
    void OnInitialize() override;
    void HandleUpdate() override;
    void ShowDelayedBrushesAdded(int amount);
    // The shop has been opened: its badge stays off until another free chest is ready.
    void MarkSeen() { isSeen = true; }

    HUB_PARTS(premium);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, marker, flair, animMediumCurrency, setMediumCurrencyAmount);
        FIELDS(d, icon, delayMediumCurrencyAmount);
    }

    Ref<Image> icon;

private:
    void OnUpdate() override;
    Task ShowBrushesAdded(int amount);

    Ref<ExclamationMarker> marker;
    Ref<Object> flair;
    Ref<Animator> animMediumCurrency;
    Ref<SetTextCore> setMediumCurrencyAmount;
    bool isSeen = false;
    float delayMediumCurrencyAmount = 1.5f;
};

}  // namespace game
