#include "game/battle/towers/stash/RouletteUpgradeButtonScript.h"

#include "game/battle/stage/StageScript.h"

namespace game {

REGISTER(RouletteUpgradeButtonScript);

void RouletteUpgradeButtonScript::OnStart() {
    button = GetComponent<Button>();
    SetAvailable(false);
}

void RouletteUpgradeButtonScript::OnUpdate() {
    // Until a hub has initialised it there is no island to read.
    if (HasHub() && controllers->stageActive) SetAvailable(controllers->run.LevelRoulette() < 2);
}

void RouletteUpgradeButtonScript::SetAvailable(bool available) {
    if (!button || button->IsInteractable() == available) return;
    (available ? onActivated : onDeactivated).Invoke();
    button->SetInteractable(available);
}

}  // namespace game
