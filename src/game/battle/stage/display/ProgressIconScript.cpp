/*
 * Blends a wave icon from its locked colour to its own, or holds it white while a boss lootbox can
 * be had on the first stage. SetLocked and Activate both restart the blend, but only Activate lets
 * it advance.
 */
#include "game/battle/stage/display/ProgressIconScript.h"

#include "game/battle/stage/StageScript.h"
#include "game/tutorial/TutorialGates.h"

namespace game {

REGISTER(ProgressIconScript);

bool ProgressIconScript::CanReceiveBossLootbox() const {
    return isBoss && controllers->tutorial->HasUnlockedFreeGems() && controllers->stageActive->CanGetBossLootbox();
}

void ProgressIconScript::SetColor(Color value) {
    // The value is also stored as the end of the blend, since OnUpdate overwrites the icon's
    // colour.
    iconWave->color = colour = value;
}

void ProgressIconScript::SetLocked() {
    onResetWave.Invoke();
    timeColour = 0;
    isActivated = false;
    iconWave->color = colourLocked;
}

void ProgressIconScript::Activate() {
    onActivateWave.Invoke();
    timeColour = 0;
    isActivated = true;
}

void ProgressIconScript::OnUpdate() {
    if (IsNotRunning()) return;
    if (CanReceiveBossLootbox() && controllers->stageActive->IsFirstStage()) {
        iconWave->color = Color::White();
        return;
    }
    if (isActivated) timeColour += Time::Delta();
    iconWave->color = Lerp(colourLocked, colour, timeColour);
}

}  // namespace game
