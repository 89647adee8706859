/*
 * Chooses the position afresh on each update, so the label returns to `origin` once the button is
 * hidden or absent.
 */
#include "game/ui/meters/MoneyVisualScript.h"

namespace game {

REGISTER(MoneyVisualScript);

void MoneyVisualScript::OnUpdate() {
    GetObject().SetAnchoredPosition(upgradeButton && upgradeButton->IsActiveSelf() ? displacement : origin);
}

}  // namespace game
