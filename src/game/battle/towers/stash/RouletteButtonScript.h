#pragma once

#include "engine/input/PointerModule.h"
#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

#include "game/base/ui/SetTextCore.h"

namespace game {

// The buy button, which can be pressed while a tower is affordable; pressed short of coins, it says so. Its parent
// carries its scale and its grandparent its place.
class RouletteButtonScript : public GameBehaviour, public PressHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;
    Vec2 Position() const override { return GetObject().Parent()->Position(); }
    void SetPosition(Vec2 position) override { GetObject().Parent()->SetPosition(position); }
    void SetTransform(const Object& spot);

    HUB_PARTS(economy, stageActive);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, fillBarRoulette, txtTowerCost);
        FIELDS(d, button, onActivated, onDeactivated, onUsePurchase, onUseTimer);
    }

    Ref<Button> button;
    // Event stages show their spawn timer in it.
    Ref<Image> fillBarRoulette;

protected:
    void OnInitialize() override;

private:
    void OnUpdate() override;

    Ref<SetTextCore> txtTowerCost;
    Event<> onActivated;
    Event<> onDeactivated;
    // One of these tells, on every stage, what the button is for.
    Event<> onUsePurchase;
    Event<> onUseTimer;
    std::optional<Vec2> startScale;
};

}  // namespace game
