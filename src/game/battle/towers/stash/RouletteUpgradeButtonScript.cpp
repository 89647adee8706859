#include "game/battle/towers/stash/RouletteUpgradeButtonScript.h"

#include "game/hub/GameController.h"

namespace game {

REGISTER(RouletteUpgradeButtonScript);

void RouletteUpgradeButtonScript::OnStart() {
    button = GetComponent<Button>();
    SetAvailable(false);
}

void RouletteUpgradeButtonScript::OnUpdate() {
    if (gameController->HasStage()) SetAvailable(gameController->LevelRoulette() < 2);
}

void RouletteUpgradeButtonScript::SetAvailable(bool available) {
    if (!button || button->IsInteractable() == available) return;
    (available ? onActivated : onDeactivated).Invoke();
    button->SetInteractable(available);
}

}  // namespace game
