/*
 * Keeps a button for the world map in step with the battle. While the game runs, OnUpdate shows or
 * hides it by the rule it shares with WorldMapButton. A stage number goes out to listeners through
 * an event, and a click tells the hub's listeners before it opens the map.
 */
#include "game/world/PrestigeButton.h"

#include "game/hub/GameController.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/ui/hud/ClickEvent.h"
#include "game/world/WorldMapButton.h"

namespace game {

REGISTER(PrestigeButton);

void PrestigeButton::SetStageID(int id, StageType type) {
    stageText->SetActive(type == StageType::Normal);
    eventText->SetActive(type == StageType::Event);
    onSetStageID.Invoke(id);
}

void PrestigeButton::SetStageID() {
    if (IsRunning()) controllers->run.UpdateStageIDAfter(0.1f);
}

void PrestigeButton::ShowHint(bool shown) {
    exclamationMark->SetActive(shown);
    flair->SetActive(shown);
}

void PrestigeButton::OnUpdate() {
    if (IsNotRunning()) return;
    const bool visible =
        WorldMapButton::IsMapOpen(controllers->stageActive, *controllers->playerController, controllers->run);
    worldMap->SetActive(visible);
    // Runs on every update with the map still closed, so a hint given before then does not last.
    if (!visible) HideFlair();
}

void PrestigeButton::GotoWorldMap() {
    if (!controllers) return;
    controllers->run.onMapRequested.Invoke();
    controllers->run.OpenWorldMap();
    LogClickEvent("Level_click");
}

}  // namespace game
