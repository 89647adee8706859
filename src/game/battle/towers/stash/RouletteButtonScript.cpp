/*
 * Sets the buy button up for the stage's way of giving towers, then keeps its pressable state in
 * step with the money on each update. A press on the dead button is answered with a refusal when
 * coins are what is lacking.
 */
#include "game/battle/towers/stash/RouletteButtonScript.h"

#include "game/battle/stage/StageScript.h"
#include "game/economy/Economy.h"
#include "game/hub/GameController.h"
#include "game/ui/hud/PressRefusal.h"

namespace game {

REGISTER(RouletteButtonScript);

void RouletteButtonScript::OnInitialize() {
    const StageScript* stage = controllers->stageActive;
    if (!stage) return;
    if (stage->DisableRouletteButton()) {
        if (button) button->SetEnabled(false);
        SetEnabled(false);
    }
    fillBarRoulette->SetFillAmount(1);
    txtTowerCost->SetActive(stage->UsePurchaseTowers());
    (stage->UsePurchaseTowers() ? onUsePurchase : onUseTimer).Invoke();
}

void RouletteButtonScript::OnUpdate() {
    if (IsNotRunning()) return;
    if (!button) return SetEnabled(false);
    const bool available = !controllers->stageActive->UsePurchaseTowers() || controllers->economy->CanAffordTower();
    // Stops here while nothing has changed, so the events fire on a switch and not on every frame.
    if (available == button->IsInteractable()) return;
    (available ? onActivated : onDeactivated).Invoke();
    button->SetInteractable(available);
}

void RouletteButtonScript::OnPointerClick(const Pointer& /*pointer*/) {
    // Affordability is asked again because the button's state dates from the last update and money
    // may have come in since.
    if (IsNotRunning() || !button || button->IsInteractable() || !controllers->stageActive->UsePurchaseTowers() ||
        controllers->economy->CanAffordTower())
        return;
    RefusePress(GetObject(), "refusedCoins");
}

void RouletteButtonScript::SetTransform(const Object& spot) {
    Object& holder = *GetObject().Parent();
    // Keeps the first scale so that repeated placing does not compound: a start of 2 on a spot of
    // 0.5 gives 1 every time, not 0.5 on the second call.
    if (!startScale) startScale = holder.LocalScale();
    holder.Parent()->SetPosition(spot.Position());
    holder.SetLocalScale(*startScale * spot.LocalScale());
}

}  // namespace game
